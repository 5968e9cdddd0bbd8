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
    <name>ColorSelection</name>
    <message>
        <source>Sets the %1</source>
        <extracomment>The colour dialog&apos;s description for a screen reader; %1 is a colour&apos;s heading (&quot;Background Color&quot;).</extracomment>
        <translation>Définit la %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;: Velumark n&apos;ouvre aucun fichier</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» requiert une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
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
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <translation>&#xa0;; lancez-le sur un bureau ou sur un affichage virtuel&#xa0;: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <translation>aucun affichage trouvé</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage Wayland «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <translation>impossible de démarrer le greffon de plateforme Qt «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <translation>impossible d&apos;ouvrir un affichage</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <translation>C&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <translation>Il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <translation>D&apos;autres utilisateurs peuvent y écrire</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <translation>dans le dossier d&apos;état&#xa0;: aucun dossier personnel n&apos;est connu</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>Aucune copie de sauvegarde de son ancien contenu n&apos;a pu être faite (%1)</translation>
    </message>
    <message>
        <source>There is no room for a copy of %1 bytes (%2 bytes free)</source>
        <translation>Pas assez de place pour une copie de %1 octets (%2 octets libres)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <translation>il porte plus d&apos;un nom</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1); it is kept in %2.</source>
        <translation>Son ancien contenu n&apos;a pas pu être remis en place non plus (%1)&#xa0;; il est conservé dans %2.</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%2 bytes) is larger than the file-size limit of this program (%3 bytes), so no copy of it could be made</source>
        <translation>Il doit être écrit sur place, car %1, et son ancien contenu (%2 octets) dépasse la taille de fichier maximale permise à ce programme (%3 octets)&#xa0;: aucune copie n&apos;a donc pu en être faite</translation>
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
        <translation>ses attributs étendus ne peuvent pas être lus (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>son attribut étendu %1 ne peut pas être transmis à un nouveau fichier (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <translation>les attributs étendus d&apos;un nouveau fichier ne peuvent pas être lus (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <translation>l&apos;attribut étendu %1 d&apos;un nouveau fichier ne peut pas être supprimé (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <translation>son propriétaire ne peut pas être transmis à un nouveau fichier</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>son groupe ne peut pas être transmis à un nouveau fichier</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <translation>ses droits d&apos;accès ne peuvent pas être transmis à un nouveau fichier</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <translation>aucun nouveau fichier ne peut être créé dans son dossier (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <translation>un nouveau fichier ne garde pas son propriétaire, son groupe et ses droits d&apos;accès</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>le système a refusé de renommer un nouveau fichier à sa place (%1)</translation>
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
        <translation>La page n&apos;a pas pu être écrite&#xa0;:</translation>
    </message>
    <message>
        <source>%1 of %2 pages could not be written:</source>
        <translation>Impossible d&apos;écrire %1 des %2 pages&#xa0;:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <translation>et 1 autre page.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more pages.</source>
        <translation>
            <numerusform>et %n autre page.</numerusform>
            <numerusform>et %n autres pages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>%1 of %2 pages written.</source>
        <translation>Pages écrites&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Couleur des liens actifs</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Couleur des liens visités</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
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
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Aucu&amp;n</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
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
        <translation>Impossible de lire le dossier actuel&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <translation>Les listes de dossiers commencent à %1.</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <translation>Le dossier de destination n&apos;a pas pu devenir le dossier actuel</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <translation>Impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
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
        <translation>[Nom de l&apos;image]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <translation>&amp;Fichiers/Dossiers</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
    <message>
        <source>Generate was cancelled after %1 of %2 pages.</source>
        <translation>La génération a été annulée après %1 des %2 pages.</translation>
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
        <translation>BASE HREF (ajouté au début de tous les liens relatifs)&#xa0;:</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <translation>BASE TARGET (cadre par défaut)&#xa0;:</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>Balise BODY</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Liens actifs</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Liens visités</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>Insérer la balise ISINDEX</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>&amp;Générer le fichier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <translation>Galerie d&apos;&amp;images</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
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
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and its hex value (#FFFFFF).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
