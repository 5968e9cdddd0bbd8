<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BasicColor</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>ColorSelection</name>
    <message>
        <source>Sets the %1</source>
        <extracomment>The colour dialog&apos;s description for a screen reader; %1 is a colour&apos;s heading (&quot;Background Color&quot;).</extracomment>
        <translation>Legt die %1 fest</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <translation>unerwartetes Argument &apos;%1&apos;: Velumark öffnet keine Dateien</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>(see &apos;velumark --help&apos;)</source>
        <extracomment>Follows the one line that refuses a command line.</extracomment>
        <translation>(siehe &apos;velumark --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: velumark [Qt options]
Writes the skeleton of an HTML page from the settings of one window.

  -h, --help     print this help and exit
  -v, --version  print the version and exit

Qt&apos;s own options, such as -platform, -display and -style, are passed on to Qt.
Velumark needs a display; xvfb-run velumark runs it on a virtual one.
More in the manual page velumark(1).
</source>
        <translation>Aufruf: velumark [Qt-Optionen]
Schreibt das Gerüst einer HTML-Seite aus den Einstellungen eines Fensters.

  -h, --help     diese Hilfe ausgeben und beenden
  -v, --version  die Version ausgeben und beenden

Qts eigene Optionen wie -platform, -display und -style werden an Qt weitergegeben.
Velumark braucht eine Anzeige; xvfb-run velumark startet es auf einer virtuellen.
Mehr in der Handbuchseite velumark(1).
</translation>
    </message>
    <message>
        <source>Copyright (c) the Velumark developers; released under the MIT licence.
</source>
        <translation>Copyright (c) die Velumark-Entwickler; veröffentlicht unter der MIT-Lizenz.
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <translation>; starten Sie es auf einem Desktop oder auf einer virtuellen Anzeige: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <translation>keine Anzeige gefunden</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>die Anzeige &quot;%1&quot; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>die Wayland-Anzeige &quot;%1&quot; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <translation>das Plattform-Plugin &quot;%1&quot; von Qt lässt sich nicht starten</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <translation>es lässt sich keine Anzeige öffnen</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file was left as it was.</source>
        <translation>Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The new content is in the file, but the system could not confirm that it is safely on disk.</source>
        <translation>Der neue Inhalt steht in der Datei, aber das System konnte nicht bestätigen, dass er sicher auf dem Datenträger liegt.</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1); it is kept in %2.</source>
        <translation>Auch ihr alter Inhalt ließ sich nicht zurückschreiben (%1); er ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>Von ihrem alten Inhalt ließ sich keine Sicherung anlegen (%1)</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <translation>Er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <translation>Andere Benutzer dürfen hineinschreiben</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <translation>im Statusordner: kein Benutzerordner bekannt</translation>
    </message>
    <message>
        <source>There is no room for a copy of %1 bytes (%2 bytes free)</source>
        <translation>Für eine Kopie von %1 Bytes ist kein Platz (%2 Bytes frei)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <translation>sie mehr als einen Namen hat</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%2 bytes) is larger than the file-size limit of this program (%3 bytes), so no copy of it could be made</source>
        <translation>Sie muss an Ort und Stelle geschrieben werden, da %1, und ihr alter Inhalt (%2 Bytes) ist größer als die Dateigrößenbeschränkung dieses Programms (%3 Bytes), daher konnte keine Kopie davon angelegt werden</translation>
    </message>
    <message>
        <source>its extended attributes cannot be read (%1)</source>
        <translation>ihre erweiterten Attribute nicht gelesen werden können (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>ihr erweitertes Attribut %1 nicht an eine neue Datei übergeben werden kann (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <translation>die erweiterten Attribute einer neuen Datei nicht gelesen werden können (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <translation>das erweiterte Attribut %1 einer neuen Datei nicht entfernt werden kann (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <translation>ihr Eigentümer nicht an eine neue Datei übergeben werden kann</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>ihre Gruppe nicht an eine neue Datei übergeben werden kann</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <translation>ihre Zugriffsrechte nicht an eine neue Datei übergeben werden können</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <translation>in ihrem Ordner keine neue Datei angelegt werden kann (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <translation>eine neue Datei ihren Eigentümer, ihre Gruppe und ihre Zugriffsrechte nicht behält</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>das System es abgelehnt hat, eine neue Datei auf ihren Namen umzubenennen (%1)</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>GalleryGenerator</name>
    <message>
        <source>The page could not be written:</source>
        <translation>Die Seite konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>%1 of %2 pages could not be written:</source>
        <translation>%1 von %2 Seiten konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <translation>und 1 weitere Seite.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more pages.</source>
        <translation>
            <numerusform>und %n weitere Seite.</numerusform>
            <numerusform>und %n weitere Seiten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>%1 of %2 pages written.</source>
        <translation>%1 von %2 Seiten geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Generating Pages</source>
        <translation>Seiten werden erstellt</translation>
    </message>
    <message>
        <source>Generating pages</source>
        <translation>Seiten werden erstellt</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Please add a title.</source>
        <translation>Bitte geben Sie einen Titel ein.</translation>
    </message>
    <message>
        <source>%1:
%2

%3</source>
        <extracomment>A failure: %1 what failed (&quot;The file could not be written&quot;), %2 the path, %3 the reason.</extracomment>
        <translation>%1:
%2

%3</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder everyone may write to, and such a link is not followed</source>
        <translation>Es ist eine symbolische Verknüpfung, die ein anderer Benutzer in einem Ordner angelegt hat, in den jeder schreiben darf; einer solchen Verknüpfung wird nicht gefolgt</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Farbe besuchter Links</translation>
    </message>
</context>
<context>
    <name>WriteTemplateFile</name>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <extracomment>The Save As dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>HTM-Dateien (*.htm);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>frmColorPicker</name>
    <message>
        <source>Color Selection</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>RGB-Werte</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>Hex value of the selected color</source>
        <translation>Hexwert der gewählten Farbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>Not a number, so the value is 0.</source>
        <translation>Keine Zahl, daher ist der Wert 0.</translation>
    </message>
    <message>
        <source>Below 0, so the value is 0.</source>
        <translation>Kleiner als 0, daher ist der Wert 0.</translation>
    </message>
    <message>
        <source>Above 255, so the value is 255.</source>
        <translation>Größer als 255, daher ist der Wert 255.</translation>
    </message>
    <message>
        <source>A number from 0 to 255.</source>
        <extracomment>A colour field&apos;s description for a screen reader.</extracomment>
        <translation>Eine Zahl von 0 bis 255.</translation>
    </message>
</context>
<context>
    <name>frmDirectories</name>
    <message>
        <source>Select Directories</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Bilderordner wählen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <translation>Auswahlkriterium</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image drive</source>
        <translation>Bilderlaufwerk</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <translation>Ziellaufwerk</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>The current folder no longer exists.</source>
        <translation>Der aktuelle Ordner existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The current folder cannot be read:
%1

%2</source>
        <translation>Der aktuelle Ordner lässt sich nicht lesen:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <translation>Die Ordnerlisten beginnen bei %1.</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <translation>Der Zielordner ließ sich nicht zum aktuellen Ordner machen</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <translation>Der Ordner lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <translation>Die Dateien dieses Ordners lassen sich nicht auflisten</translation>
    </message>
</context>
<context>
    <name>frmImageTool</name>
    <message>
        <source>Image Gallery Tool</source>
        <translation>Bildergalerie</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>[Picture Name]&quot;</source>
        <translation>[Bildname]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <translation>&amp;Dateien/Ordner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>HTML before the image</source>
        <translation>HTML vor dem Bild</translation>
    </message>
    <message>
        <source>Image folder in SRC</source>
        <translation>Bilderordner in SRC</translation>
    </message>
    <message>
        <source>Further IMG attributes</source>
        <translation>Weitere IMG-Attribute</translation>
    </message>
    <message>
        <source>HTML after the image</source>
        <translation>HTML nach dem Bild</translation>
    </message>
    <message>
        <source>Generate was cancelled after %1 of %2 pages.</source>
        <translation>Das Erstellen wurde nach %1 von %2 Seiten abgebrochen.</translation>
    </message>
</context>
<context>
    <name>frmVelumarkAbout</name>
    <message>
        <source>About Velumark</source>
        <translation>Über Velumark</translation>
    </message>
    <message>
        <source>%1 - © the Velumark developers</source>
        <extracomment>%1 is the program&apos;s name and version, &quot;Velumark v0.92&quot;.</extracomment>
        <translation>%1 - © die Velumark-Entwickler</translation>
    </message>
    <message>
        <source>Send comments, questions, etc. to velumark@example.org.</source>
        <translation>Anmerkungen, Fragen usw. bitte an velumark@example.org.</translation>
    </message>
    <message>
        <source>View readme.txt for more information.</source>
        <translation>Mehr dazu steht in readme.txt.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmVelumarkMain</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A colour label&apos;s tooltip: the colour&apos;s heading and the key that opens its dialog.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Page Title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>META Tags</source>
        <translation>META-Tags</translation>
    </message>
    <message>
        <source>Page Keywords:</source>
        <translation>Stichwörter der Seite:</translation>
    </message>
    <message>
        <source>Short Page Description:</source>
        <translation>Kurzbeschreibung der Seite:</translation>
    </message>
    <message>
        <source>HTTP-EQUIV:</source>
        <translation>HTTP-EQUIV:</translation>
    </message>
    <message>
        <source>CONTENT:</source>
        <translation>CONTENT:</translation>
    </message>
    <message>
        <source>BASE Tags</source>
        <translation>BASE-Tags</translation>
    </message>
    <message>
        <source>BASE HREF (Addition to the beginning of all relative links):</source>
        <translation>BASE HREF (Vorsatz für alle relativen Links):</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <translation>BASE TARGET (Standard-Zielframe):</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>BODY-Tag</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrund­farbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Farbe besuchter Links</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>ISINDEX-Tag einfügen</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>&amp;Datei erstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <translation>Bilder&amp;galerie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Page Keywords</source>
        <translation>Stichwörter der Seite</translation>
    </message>
    <message>
        <source>Short Page Description</source>
        <translation>Kurzbeschreibung der Seite</translation>
    </message>
    <message>
        <source>HTTP-EQUIV</source>
        <translation>HTTP-EQUIV</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>CONTENT</translation>
    </message>
    <message>
        <source>BASE HREF</source>
        <translation>BASE HREF</translation>
    </message>
    <message>
        <source>BASE TARGET</source>
        <translation>BASE TARGET</translation>
    </message>
    <message>
        <source>Background Image URL</source>
        <translation>URL des Hintergrundbilds</translation>
    </message>
    <message>
        <source>%1 hex value</source>
        <extracomment>What a hex label shows, for a screen reader: %1 is a colour&apos;s heading.</extracomment>
        <translation>Hexwert der %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and its hex value (#FFFFFF).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
