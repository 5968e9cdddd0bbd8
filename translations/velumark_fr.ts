<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BasicColor</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>Violet foncé</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>crème</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>medium gray</source>
        <translation>gris moyen</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour in words for a screen reader: its nearest name (%1, &quot;dark red&quot;) and its hex text (%2, &quot;#800000&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ColorSelection</name>
    <message>
        <source>Sets the %1</source>
        <extracomment>The colour dialog&apos;s description for a screen reader; %1 is a colour&apos;s heading (&quot;Background Color&quot;).</extracomment>
        <translation>Définit la couleur «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;: Velumark n&apos;ouvre aucun fichier</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>l&apos;option «&#xa0;%1&#xa0;» requiert une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>(see &apos;velumark --help&apos;)</source>
        <extracomment>Follows the one line that refuses a command line.</extracomment>
        <translation>(voir «&#xa0;velumark --help&#xa0;»)</translation>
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
        <translation>Utilisation&#xa0;: velumark [options de Qt]
Écrit le squelette d&apos;une page HTML à partir des réglages d&apos;une seule fenêtre.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options propres à Qt, comme -platform, -display et -style, sont transmises à Qt.
Velumark a besoin d&apos;un affichage&#xa0;; xvfb-run velumark le lance sur un affichage virtuel.
Plus d&apos;informations dans la page de manuel velumark(1).
</translation>
    </message>
    <message>
        <source>Copyright (c) the Velumark developers; released under the MIT licence.
</source>
        <translation>Copyright (c) les développeurs de Velumark&#xa0;; publié sous la licence MIT.
</translation>
    </message>
</context>
<context>
    <name>ContrastVerdict</name>
    <message>
        <source>passes AAA (7:1)</source>
        <extracomment>The contrast meets WCAG level AAA (7:1).</extracomment>
        <translation>conforme AAA (7:1)</translation>
    </message>
    <message>
        <source>passes AA (4.5:1)</source>
        <extracomment>The contrast meets WCAG level AA (4.5:1).</extracomment>
        <translation>conforme AA (4,5:1)</translation>
    </message>
    <message>
        <source>passes (3:1)</source>
        <extracomment>The contrast meets what links need against the text (3:1).</extracomment>
        <translation>conforme (3:1)</translation>
    </message>
    <message>
        <source>Too low: %1 against %2, %3 needed</source>
        <extracomment>%1 the ratio (&quot;3.99:1&quot;), %2 a colour&apos;s heading, %3 the ratio it needs (&quot;4.5:1&quot;).</extracomment>
        <translation>Trop faible&#xa0;: %1 par rapport à «&#xa0;%2&#xa0;», %3 requis</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <extracomment>%1 the ratio (&quot;4.54:1&quot;), %2 a colour&apos;s heading, %3 the level it meets (&quot;passes AA (4.5:1)&quot;).</extracomment>
        <translation>%1 par rapport à «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 on %2 is %3, %4 needed (%5 short)</source>
        <extracomment>One pair that falls short: %1 and %2 colour headings, %3 the ratio (&quot;3.99:1&quot;), %4 the ratio needed (&quot;4.5:1&quot;), %5 how much is missing (&quot;0.51&quot;).</extracomment>
        <translation>%1 sur %2&#xa0;: %3, %4 requis (il manque %5)</translation>
    </message>
    <message>
        <source>Hard to read: %1.</source>
        <extracomment>%1 the pairs that fall short, separated by semicolons.</extracomment>
        <translation>Difficile à lire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 7:1 or more from the background (AAA), and links 3:1 from the text.</source>
        <translation>Bonne lisibilité&#xa0;: le texte et les liens contrastent d&apos;au moins 7:1 avec le fond (AAA), et les liens d&apos;au moins 3:1 avec le texte.</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 4.5:1 or more from the background (AA), and links 3:1 from the text.</source>
        <translation>Bonne lisibilité&#xa0;: le texte et les liens contrastent d&apos;au moins 4,5:1 avec le fond (AA), et les liens d&apos;au moins 3:1 avec le texte.</translation>
    </message>
    <message>
        <source>Measured against the background color only, not the background image.</source>
        <translation>Mesuré par rapport à la couleur de fond uniquement, pas à l&apos;image de fond.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <extracomment>Follows one of the reasons below on the same line, after &quot;velumark: &quot;; &quot;it&quot; is Velumark. %1 is the command that started it. &quot;xvfb-run&quot; is a command and stays.</extracomment>
        <translation>&#xa0;; lancez-le sur un bureau ou sur un affichage virtuel&#xa0;: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>aucun affichage trouvé</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>impossible d&apos;ouvrir l&apos;affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>impossible de démarrer le greffon de plateforme Qt «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>impossible d&apos;ouvrir un affichage</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>Il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>D&apos;autres utilisateurs peuvent y écrire</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <extracomment>%1 lists each place tried and why it failed, separated by semicolons. One of the places tried for a backup, listed in &quot;No backup of its old content could be made (%1)&quot;.</extracomment>
        <translation>dans le dossier d&apos;état&#xa0;: aucun dossier personnel n&apos;est connu</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>Aucune copie de sauvegarde de son ancien contenu n&apos;a pu être faite (%1)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>il porte plus d&apos;un nom</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The new content is in the file, but the system could not confirm that it is safely on disk.</source>
        <translation>Le nouveau contenu est dans le fichier, mais le système n&apos;a pas pu confirmer qu&apos;il est bien enregistré sur le disque.</translation>
    </message>
    <message>
        <source>its extended attributes cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>ses attributs étendus ne peuvent pas être lus (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>son attribut étendu %1 ne peut pas être transmis à un nouveau fichier (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>les attributs étendus d&apos;un nouveau fichier ne peuvent pas être lus (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>l&apos;attribut étendu %1 d&apos;un nouveau fichier ne peut pas être supprimé (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>son propriétaire ne peut pas être transmis à un nouveau fichier</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>son groupe ne peut pas être transmis à un nouveau fichier</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>ses droits d&apos;accès ne peuvent pas être transmis à un nouveau fichier</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>aucun nouveau fichier ne peut être créé dans son dossier (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>un nouveau fichier ne garde pas son propriétaire, son groupe et ses droits d&apos;accès</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>le système a refusé de renommer un nouveau fichier à sa place (%1)</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <extracomment>One place where a backup could not be made: the folder, then why.</extracomment>
        <translation>dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is append-only, so a backup could not be removed from it</source>
        <translation>il n&apos;accepte que les ajouts, si bien qu&apos;une copie de sauvegarde ne pourrait pas en être retirée</translation>
    </message>
    <message>
        <source>There is no room for a copy of %L1 bytes (%L2 bytes free)</source>
        <translation>Il n&apos;y a pas assez de place pour une copie de %L1 octets (%L2 octets libres)</translation>
    </message>
    <message>
        <source>It was changed by another program while its old content was copied for a backup, so it was not written</source>
        <translation>Il a été modifié par un autre programme pendant la copie de son ancien contenu pour une sauvegarde, il n&apos;a donc pas été écrit</translation>
    </message>
    <message>
        <source>%1, and %2 was left behind (%3)</source>
        <translation>%1, et %2 est resté sur le disque (%3)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2); it is not needed and can be deleted</source>
        <translation>%1 n&apos;a pas pu être retiré (%2)&#xa0;; il est inutile et peut être supprimé</translation>
    </message>
    <message>
        <source>A symbolic link appeared in its place while it was being saved, and it was not followed</source>
        <translation>Un lien symbolique est apparu à sa place pendant l&apos;enregistrement, et il n&apos;a pas été suivi</translation>
    </message>
    <message>
        <source>It is marked immutable, so no program may change it while that mark is on (chattr -i takes it off)</source>
        <translation>Il est marqué comme immuable, donc aucun programme ne peut le modifier tant que cette marque est présente (chattr -i la retire)</translation>
    </message>
    <message>
        <source>It is marked append-only, so it can only grow and cannot be saved over (chattr -a takes the mark off)</source>
        <translation>Il est marqué «&#xa0;ajout seul&#xa0;», il ne peut donc que s&apos;agrandir et ne peut pas être écrasé (chattr -a retire la marque)</translation>
    </message>
    <message>
        <source>its folder is append-only, so a new file could not take its name</source>
        <translation>son dossier n&apos;accepte que les ajouts, si bien qu&apos;un nouveau fichier ne pourrait pas prendre son nom</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and that needs its old content read for a backup, but this user may only write it</source>
        <translation>Il doit être écrit sur place, car %1, et il faut pour cela lire son ancien contenu pour une sauvegarde, mais cet utilisateur peut seulement y écrire</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1): the file may hold part of its old content and part of the new. The whole old content is kept in %2.</source>
        <translation>Son ancien contenu n&apos;a pas pu être rétabli non plus (%1)&#xa0;: le fichier peut contenir une partie de l&apos;ancien contenu et une partie du nouveau. L&apos;ancien contenu complet est conservé dans %2.</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%L2 bytes) is larger than the file-size limit of this program (%L3 bytes), so no copy of it could be made</source>
        <translation>Il doit être écrit sur place, car %1, et son ancien contenu (%L2 octets) dépasse la taille de fichier maximale de ce programme (%L3 octets), si bien qu&apos;aucune copie n&apos;a pu en être faite</translation>
    </message>
    <message>
        <source>The new content is in the file.</source>
        <translation>Le nouveau contenu est dans le fichier.</translation>
    </message>
    <message>
        <source>A file or link of that name appeared while it was being saved, and it was not replaced</source>
        <translation>Un fichier ou un lien portant ce nom est apparu pendant l&apos;enregistrement, et il n&apos;a pas été remplacé</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
</context>
<context>
    <name>GalleryGenerator</name>
    <message>
        <source>The page could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of one page; its path and the reason follow.</extracomment>
        <translation>La page n&apos;a pas pu être écrite&#xa0;:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <extracomment>Ends the failure list when one page more failed than it lists.</extracomment>
        <translation>et 1 autre page.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of %1 pages (at least 2), of which %n could not be written; the pages&apos; paths and reasons follow, one a line. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>%Ln page sur %L1 n&apos;a pas pu être écrite&#xa0;:</numerusform>
            <numerusform>%Ln pages sur %L1 n&apos;ont pas pu être écrites&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the list of pages that could not be written: %1 the page&apos;s path, %2 the reason (a sentence from the system, such as &quot;No space left on device&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more pages.</source>
        <extracomment>Ends the failure list when %n pages (at least 2) more failed than it lists.</extracomment>
        <translation>
            <numerusform>et %Ln autre page.</numerusform>
            <numerusform>et %Ln autres pages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The progress dialog&apos;s only button; the &amp; marks its access key.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Generating Pages</source>
        <translation>Génération des pages</translation>
    </message>
    <message>
        <source>Generating pages</source>
        <translation>Génération des pages</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages written.</source>
        <extracomment>The progress of a gallery run: %n pages written so far of %1 in all. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>Pages écrites&#xa0;: %Ln sur %L1.</numerusform>
            <numerusform>Pages écrites&#xa0;: %Ln sur %L1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Message</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1:
%2

%3</source>
        <extracomment>A failure: %1 what failed (&quot;The file could not be written&quot;), %2 the path, %3 the reason.</extracomment>
        <translation>%1&#xa0;:
%2

%3</translation>
    </message>
    <message>
        <source>Please add a title.</source>
        <translation>Veuillez saisir un titre.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder everyone may write to, and such a link is not followed</source>
        <translation>C&apos;est un lien symbolique créé par un autre utilisateur dans un dossier où tout le monde peut écrire&#xa0;; un tel lien n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>It belongs to another user and lies in a folder everyone may write to, and such a file is not written into</source>
        <translation>Il appartient à un autre utilisateur et se trouve dans un dossier où tout le monde peut écrire&#xa0;; on n&apos;écrit pas dans un tel fichier</translation>
    </message>
</context>
<context>
    <name>PageAppender</name>
    <message>
        <source>%1; the new file could not be removed again (%2) and holds part of the page</source>
        <translation>%1&#xa0;; le nouveau fichier n&apos;a pas pu être supprimé (%2) et contient une partie de la page</translation>
    </message>
    <message>
        <source>%1; the page could not be taken out again (%2), so the file holds its old content and part of the page</source>
        <translation>%1&#xa0;; la page n&apos;a pas pu être retirée (%2), le fichier contient donc son ancien contenu et une partie de la page</translation>
    </message>
</context>
<context>
    <name>PageSample</name>
    <message>
        <source>Text</source>
        <extracomment>The page sample&apos;s line in the text colour.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The page sample&apos;s line in the link colour.</extracomment>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Visited</source>
        <extracomment>The page sample&apos;s line in the visited link colour.</extracomment>
        <translation>Visité</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>The page sample&apos;s line in the active link colour.</extracomment>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Text Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Liens actifs</translation>
    </message>
    <message>
        <source>Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Liens visités</translation>
    </message>
</context>
<context>
    <name>WriteTemplateFile</name>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <extracomment>The Save As dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>Fichiers HTM (*.htm);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>The file was written, but something was left behind</source>
        <translation>Le fichier a été écrit, mais quelque chose est resté sur le disque</translation>
    </message>
</context>
<context>
    <name>frmColorPicker</name>
    <message>
        <source>Color Selection</source>
        <translation>Choix de la couleur</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>Valeurs RVB</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R&#xa0;:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>V&#xa0;:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B&#xa0;:</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>Hex value of the selected color</source>
        <translation>Valeur hexadécimale de la couleur choisie</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Use &amp;Nearest</source>
        <translation>&amp;Plus proche</translation>
    </message>
    <message>
        <source>Contrast of the selected color</source>
        <extracomment>What the contrast line is, for a screen reader; the line itself is its text.</extracomment>
        <translation>Contraste de la couleur choisie</translation>
    </message>
    <message>
        <source>Use the nearest color that passes</source>
        <translation>Utiliser la couleur la plus proche au contraste suffisant</translation>
    </message>
    <message>
        <source>Selected color, %1</source>
        <extracomment>The preview&apos;s name for a screen reader: %1 the colour in words and its hex text (&quot;dark red, #800000&quot;).</extracomment>
        <translation>Couleur choisie, %1</translation>
    </message>
    <message>
        <source>Nearest that passes: %1</source>
        <extracomment>What the Use Nearest button sets: %1 the colour in words and its hex text.</extracomment>
        <translation>La plus proche au contraste suffisant&#xa0;: %1</translation>
    </message>
    <message>
        <source>No shade of this hue passes</source>
        <translation>Aucune nuance de cette teinte n&apos;a un contraste suffisant</translation>
    </message>
    <message>
        <source>Not a number, so the value is 0.</source>
        <translation>Ce n&apos;est pas un nombre&#xa0;: la valeur est donc 0.</translation>
    </message>
    <message>
        <source>Below 0, so the value is 0.</source>
        <translation>Inférieur à 0&#xa0;: la valeur est donc 0.</translation>
    </message>
    <message>
        <source>Above 255, so the value is 255.</source>
        <translation>Supérieur à 255&#xa0;: la valeur est donc 255.</translation>
    </message>
    <message>
        <source>A number from 0 to 255.</source>
        <extracomment>A colour field&apos;s description for a screen reader.</extracomment>
        <translation>Un nombre de 0 à 255.</translation>
    </message>
</context>
<context>
    <name>frmDirectories</name>
    <message>
        <source>Select Directories</source>
        <translation>Choix des dossiers</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>Aucu&amp;n</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <extracomment>Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.</extracomment>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image drive</source>
        <translation>Disque des images</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Fichiers d&apos;images</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <translation>Disque de destination</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>The current folder no longer exists.</source>
        <translation>Le dossier actuel n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The current folder cannot be read:
%1

%2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason from the system.</extracomment>
        <translation>Impossible de lire le dossier actuel&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <extracomment>Follows a message about the current folder; %1 is the path of a volume&apos;s root, such as /.</extracomment>
        <translation>Les listes de dossiers commencent à %1.</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>Le dossier de destination n&apos;a pas pu devenir le dossier actuel</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>Impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>Impossible de lister les fichiers de ce dossier</translation>
    </message>
</context>
<context>
    <name>frmImageTool</name>
    <message>
        <source>Image Gallery Tool</source>
        <translation>Galerie d&apos;images</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>[Picture Name]&quot;</source>
        <extracomment>Between the box for the image folder and the box for more IMG attributes, in the line &lt;IMG SRC=&quot;[folder][Picture Name]&quot; [attributes]&gt;: stands for the image&apos;s file name; keep the closing quotation mark, which is HTML.</extracomment>
        <translation>[Nom de l&apos;image]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>&amp;Fichiers/Dossiers</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>HTML before the image</source>
        <translation>HTML avant l&apos;image</translation>
    </message>
    <message>
        <source>Image folder in SRC</source>
        <translation>Dossier des images dans SRC</translation>
    </message>
    <message>
        <source>Further IMG attributes</source>
        <translation>Autres attributs IMG</translation>
    </message>
    <message>
        <source>HTML after the image</source>
        <translation>HTML après l&apos;image</translation>
    </message>
    <message numerus="yes">
        <source>Generate was cancelled after %Ln of %L1 pages.</source>
        <extracomment>Ends the failure list of a gallery run that the user cancelled after %n of %1 pages. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>La génération a été annulée après %Ln page sur %L1.</numerusform>
            <numerusform>La génération a été annulée après %Ln pages sur %L1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmVelumarkAbout</name>
    <message>
        <source>About Velumark</source>
        <translation>À propos de Velumark</translation>
    </message>
    <message>
        <source>%1 - © the Velumark developers</source>
        <extracomment>%1 is the program&apos;s name and version, &quot;Velumark v0.92&quot;.</extracomment>
        <translation>%1 - © les développeurs de Velumark</translation>
    </message>
    <message>
        <source>Send comments, questions, etc. to velumark@example.org.</source>
        <translation>Envoyez vos remarques, questions, etc. à velumark@example.org.</translation>
    </message>
    <message>
        <source>View readme.txt for more information.</source>
        <translation>Consultez readme.txt pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The About window&apos;s only button; the &amp; marks its access key.</extracomment>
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
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>META Tags</source>
        <translation>Balises META</translation>
    </message>
    <message>
        <source>Page Keywords:</source>
        <translation>Mots-clés de la page&#xa0;:</translation>
    </message>
    <message>
        <source>Short Page Description:</source>
        <translation>Brève description de la page&#xa0;:</translation>
    </message>
    <message>
        <source>HTTP-EQUIV:</source>
        <translation>HTTP-EQUIV&#xa0;:</translation>
    </message>
    <message>
        <source>CONTENT:</source>
        <translation>CONTENT&#xa0;:</translation>
    </message>
    <message>
        <source>BASE Tags</source>
        <translation>Balises BASE</translation>
    </message>
    <message>
        <source>BASE HREF (Addition to the beginning of all relative links):</source>
        <extracomment>A caption above the box for the BASE element&apos;s HREF; BASE HREF is HTML and usually stays.</extracomment>
        <translation>BASE HREF (ajouté au début de tous les liens relatifs)&#xa0;:</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <extracomment>A caption beside the box for the BASE element&apos;s TARGET; BASE TARGET is HTML and usually stays.</extracomment>
        <translation>BASE TARGET (cadre par défaut)&#xa0;:</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>Balise BODY</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>Caption of the box for the background image&apos;s URL, under the check box &quot;Background Image&quot;.</extracomment>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>Insérer la balise ISINDEX</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>&amp;Générer le fichier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>Galerie d&apos;&amp;images</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Page Keywords</source>
        <translation>Mots-clés de la page</translation>
    </message>
    <message>
        <source>Short Page Description</source>
        <translation>Brève description de la page</translation>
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
        <translation>URL de l&apos;image de fond</translation>
    </message>
    <message>
        <source>%1 hex value</source>
        <extracomment>What a hex label shows, for a screen reader: %1 is a colour&apos;s heading.</extracomment>
        <translation>%1&#xa0;: valeur hexadécimale</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and the colour in words with its hex value (&quot;white, #FFFFFF&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Page sample</source>
        <extracomment>The page sample&apos;s name for a screen reader; its description tells how the colours read.</extracomment>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The page sample&apos;s description: %1 its colours, %2 how they read.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
