<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BasicColor</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>Roxo-escuro</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarelo-escuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde-claro</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Cinza-médio</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>creme</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>cinza-escuro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>roxo-escuro</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarelo-escuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>medium gray</source>
        <translation>cinza-médio</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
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
        <translation>Define a %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>argumento inesperado “%1”: o Velumark não abre arquivos</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>(see &apos;velumark --help&apos;)</source>
        <extracomment>Follows the one line that refuses a command line.</extracomment>
        <translation>(veja “velumark --help”)</translation>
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
        <translation>Uso: velumark [opções do Qt]
Escreve o esqueleto de uma página HTML a partir das configurações de uma única janela.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

As opções do próprio Qt, como -platform, -display e -style, são repassadas ao Qt.
O Velumark precisa de uma tela; xvfb-run velumark o executa em uma tela virtual.
Mais informações na página de manual velumark(1).
</translation>
    </message>
    <message>
        <source>Copyright (c) the Velumark developers; released under the MIT licence.
</source>
        <translation>Copyright (c) os desenvolvedores do Velumark; distribuído sob a licença MIT.
</translation>
    </message>
</context>
<context>
    <name>ContrastVerdict</name>
    <message>
        <source>passes AAA (7:1)</source>
        <extracomment>The contrast meets WCAG level AAA (7:1).</extracomment>
        <translation>atende ao AAA (7:1)</translation>
    </message>
    <message>
        <source>passes AA (4.5:1)</source>
        <extracomment>The contrast meets WCAG level AA (4.5:1).</extracomment>
        <translation>atende ao AA (4,5:1)</translation>
    </message>
    <message>
        <source>passes (3:1)</source>
        <extracomment>The contrast meets what links need against the text (3:1).</extracomment>
        <translation>atende (3:1)</translation>
    </message>
    <message>
        <source>Too low: %1 against %2, %3 needed</source>
        <extracomment>%1 the ratio (&quot;3.99:1&quot;), %2 a colour&apos;s heading, %3 the ratio it needs (&quot;4.5:1&quot;).</extracomment>
        <translation>Muito baixo: %1 em relação à %2, necessário %3</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <extracomment>%1 the ratio (&quot;4.54:1&quot;), %2 a colour&apos;s heading, %3 the level it meets (&quot;passes AA (4.5:1)&quot;).</extracomment>
        <translation>%1 em relação à %2: %3</translation>
    </message>
    <message>
        <source>%1 on %2 is %3, %4 needed (%5 short)</source>
        <extracomment>One pair that falls short: %1 and %2 colour headings, %3 the ratio (&quot;3.99:1&quot;), %4 the ratio needed (&quot;4.5:1&quot;), %5 how much is missing (&quot;0.51&quot;).</extracomment>
        <translation>%1 sobre %2: %3, necessário %4 (faltam %5)</translation>
    </message>
    <message>
        <source>Hard to read: %1.</source>
        <extracomment>%1 the pairs that fall short, separated by semicolons.</extracomment>
        <translation>Difícil de ler: %1.</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 7:1 or more from the background (AAA), and links 3:1 from the text.</source>
        <translation>Boa legibilidade: o texto e os links têm contraste de 7:1 ou mais com o fundo (AAA), e os links, de 3:1 com o texto.</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 4.5:1 or more from the background (AA), and links 3:1 from the text.</source>
        <translation>Boa legibilidade: o texto e os links têm contraste de 4,5:1 ou mais com o fundo (AA), e os links, de 3:1 com o texto.</translation>
    </message>
    <message>
        <source>Measured against the background color only, not the background image.</source>
        <translation>Medido apenas em relação à cor de fundo, não à imagem de fundo.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <extracomment>Follows one of the reasons below on the same line, after &quot;velumark: &quot;; &quot;it&quot; is Velumark. %1 is the command that started it. &quot;xvfb-run&quot; is a command and stays.</extracomment>
        <translation>; execute-o em uma área de trabalho ou em uma tela virtual: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>nenhuma tela encontrada</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>não é possível abrir a tela “%1”</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>não é possível abrir a tela Wayland “%1”</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>não é possível iniciar o plugin de plataforma “%1” do Qt</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>não é possível abrir uma tela</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>É um link simbólico</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>Pertence a outro usuário</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>Outros usuários podem gravar nela</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <extracomment>%1 lists each place tried and why it failed, separated by semicolons. One of the places tried for a backup, listed in &quot;No backup of its old content could be made (%1)&quot;.</extracomment>
        <translation>na pasta de estado: nenhuma pasta pessoal é conhecida</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>Não foi possível fazer um backup do conteúdo antigo (%1)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>ele tem mais de um nome</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>The new content is in the file, but the system could not confirm that it is safely on disk.</source>
        <translation>O novo conteúdo está no arquivo, mas o sistema não pôde confirmar que ele está gravado com segurança no disco.</translation>
    </message>
    <message>
        <source>its extended attributes cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>seus atributos estendidos não podem ser lidos (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>seu atributo estendido %1 não pode ser passado a um novo arquivo (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>os atributos estendidos de um novo arquivo não podem ser lidos (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>o atributo estendido %1 de um novo arquivo não pode ser removido (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>seu proprietário não pode ser passado a um novo arquivo</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>seu grupo não pode ser passado a um novo arquivo</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>suas permissões não podem ser passadas a um novo arquivo</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>nenhum arquivo novo pode ser criado na pasta dele (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>um novo arquivo não mantém seu proprietário, grupo e permissões</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>o sistema se recusou a renomear um novo arquivo por cima dele (%1)</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <extracomment>One place where a backup could not be made: the folder, then why.</extracomment>
        <translation>em %1: %2</translation>
    </message>
    <message>
        <source>it is append-only, so a backup could not be removed from it</source>
        <translation>ela só permite acréscimos, então um backup não poderia ser removido dela</translation>
    </message>
    <message>
        <source>There is no room for a copy of %L1 bytes (%L2 bytes free)</source>
        <translation>Não há espaço para uma cópia de %L1 bytes (%L2 bytes livres)</translation>
    </message>
    <message>
        <source>It was changed by another program while its old content was copied for a backup, so it was not written</source>
        <translation>Ele foi alterado por outro programa enquanto o conteúdo antigo era copiado para um backup, então não foi gravado</translation>
    </message>
    <message>
        <source>%1, and %2 was left behind (%3)</source>
        <translation>%1, e %2 ficou no disco (%3)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2); it is not needed and can be deleted</source>
        <translation>Não foi possível remover %1 (%2); ele não é necessário e pode ser excluído</translation>
    </message>
    <message>
        <source>A symbolic link appeared in its place while it was being saved, and it was not followed</source>
        <translation>Um link simbólico apareceu no lugar dele durante o salvamento, e não foi seguido</translation>
    </message>
    <message>
        <source>It is marked immutable, so no program may change it while that mark is on (chattr -i takes it off)</source>
        <translation>Ele está marcado como imutável, então nenhum programa pode alterá-lo enquanto essa marca estiver ativa (chattr -i a remove)</translation>
    </message>
    <message>
        <source>It is marked append-only, so it can only grow and cannot be saved over (chattr -a takes the mark off)</source>
        <translation>Ele está marcado como “somente acréscimo”, então só pode crescer e não pode ser sobrescrito (chattr -a remove a marca)</translation>
    </message>
    <message>
        <source>its folder is append-only, so a new file could not take its name</source>
        <translation>a pasta dele só permite acréscimos, então um novo arquivo não poderia assumir o nome dele</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and that needs its old content read for a backup, but this user may only write it</source>
        <translation>Ele precisa ser gravado no próprio local, pois %1, e isso exige ler o conteúdo antigo para um backup, mas este usuário só pode gravá-lo</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1): the file may hold part of its old content and part of the new. The whole old content is kept in %2.</source>
        <translation>Também não foi possível restaurar o conteúdo antigo (%1): o arquivo pode conter parte do conteúdo antigo e parte do novo. O conteúdo antigo completo está guardado em %2.</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%L2 bytes) is larger than the file-size limit of this program (%L3 bytes), so no copy of it could be made</source>
        <translation>Ele precisa ser gravado no próprio local, pois %1, e o conteúdo antigo (%L2 bytes) é maior que o limite de tamanho de arquivo deste programa (%L3 bytes), então não foi possível fazer uma cópia dele</translation>
    </message>
    <message>
        <source>The new content is in the file.</source>
        <translation>O novo conteúdo está no arquivo.</translation>
    </message>
    <message>
        <source>A file or link of that name appeared while it was being saved, and it was not replaced</source>
        <translation>Um arquivo ou link com esse nome apareceu durante o salvamento, e não foi substituído</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
</context>
<context>
    <name>GalleryGenerator</name>
    <message>
        <source>The page could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of one page; its path and the reason follow.</extracomment>
        <translation>Não foi possível gravar a página:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <extracomment>Ends the failure list when one page more failed than it lists.</extracomment>
        <translation>e mais 1 página.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of %1 pages (at least 2), of which %n could not be written; the pages&apos; paths and reasons follow, one a line. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>Não foi possível gravar %Ln de %L1 páginas:</numerusform>
            <numerusform>Não foi possível gravar %Ln de %L1 páginas:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the list of pages that could not be written: %1 the page&apos;s path, %2 the reason (a sentence from the system, such as &quot;No space left on device&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more pages.</source>
        <extracomment>Ends the failure list when %n pages (at least 2) more failed than it lists.</extracomment>
        <translation>
            <numerusform>e mais %Ln página.</numerusform>
            <numerusform>e mais %Ln páginas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The progress dialog&apos;s only button; the &amp; marks its access key.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Generating Pages</source>
        <translation>Gerando páginas</translation>
    </message>
    <message>
        <source>Generating pages</source>
        <translation>Gerando páginas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages written.</source>
        <extracomment>The progress of a gallery run: %n pages written so far of %1 in all. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>Páginas gravadas: %Ln de %L1.</numerusform>
            <numerusform>Páginas gravadas: %Ln de %L1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Message</source>
        <translation>Erro</translation>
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
    <message>
        <source>Please add a title.</source>
        <translation>Digite um título.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>É uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder everyone may write to, and such a link is not followed</source>
        <translation>É um link simbólico que outro usuário criou em uma pasta onde todos podem gravar, e um link assim não é seguido</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>It belongs to another user and lies in a folder everyone may write to, and such a file is not written into</source>
        <translation>Pertence a outro usuário e fica em uma pasta onde todos podem gravar, e não se grava em um arquivo assim</translation>
    </message>
</context>
<context>
    <name>PageAppender</name>
    <message>
        <source>%1; the new file could not be removed again (%2) and holds part of the page</source>
        <translation>%1; não foi possível remover o novo arquivo (%2), e ele contém parte da página</translation>
    </message>
    <message>
        <source>%1; the page could not be taken out again (%2), so the file holds its old content and part of the page</source>
        <translation>%1; não foi possível retirar a página (%2), então o arquivo contém o conteúdo antigo e parte da página</translation>
    </message>
</context>
<context>
    <name>PageSample</name>
    <message>
        <source>Text</source>
        <extracomment>The page sample&apos;s line in the text colour.</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The page sample&apos;s line in the link colour.</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited</source>
        <extracomment>The page sample&apos;s line in the visited link colour.</extracomment>
        <translation>Visitado</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>The page sample&apos;s line in the active link colour.</extracomment>
        <translation>Ativo</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Cor do link ativo</translation>
    </message>
    <message>
        <source>Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Cor do link</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>Cor do link visitado</translation>
    </message>
</context>
<context>
    <name>WriteTemplateFile</name>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <extracomment>The Save As dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>Arquivos HTM (*.htm);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>The file was written, but something was left behind</source>
        <translation>O arquivo foi gravado, mas algo ficou no disco</translation>
    </message>
</context>
<context>
    <name>frmColorPicker</name>
    <message>
        <source>Color Selection</source>
        <translation>Seleção de cor</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>Cores básicas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>Valores RGB</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Cor selecionada</translation>
    </message>
    <message>
        <source>Hex value of the selected color</source>
        <translation>Valor hexadecimal da cor selecionada</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valor do vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valor do verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valor do azul</translation>
    </message>
    <message>
        <source>Use &amp;Nearest</source>
        <translation>&amp;Mais próxima</translation>
    </message>
    <message>
        <source>Contrast of the selected color</source>
        <extracomment>What the contrast line is, for a screen reader; the line itself is its text.</extracomment>
        <translation>Contraste da cor selecionada</translation>
    </message>
    <message>
        <source>Use the nearest color that passes</source>
        <translation>Usar a cor mais próxima com contraste suficiente</translation>
    </message>
    <message>
        <source>Selected color, %1</source>
        <extracomment>The preview&apos;s name for a screen reader: %1 the colour in words and its hex text (&quot;dark red, #800000&quot;).</extracomment>
        <translation>Cor selecionada, %1</translation>
    </message>
    <message>
        <source>Nearest that passes: %1</source>
        <extracomment>What the Use Nearest button sets: %1 the colour in words and its hex text.</extracomment>
        <translation>Mais próxima com contraste suficiente: %1</translation>
    </message>
    <message>
        <source>No shade of this hue passes</source>
        <translation>Nenhum tom deste matiz tem contraste suficiente</translation>
    </message>
    <message>
        <source>Not a number, so the value is 0.</source>
        <translation>Não é um número, então o valor é 0.</translation>
    </message>
    <message>
        <source>Below 0, so the value is 0.</source>
        <translation>Menor que 0, então o valor é 0.</translation>
    </message>
    <message>
        <source>Above 255, so the value is 255.</source>
        <translation>Maior que 255, então o valor é 255.</translation>
    </message>
    <message>
        <source>A number from 0 to 255.</source>
        <extracomment>A colour field&apos;s description for a screen reader.</extracomment>
        <translation>Um número de 0 a 255.</translation>
    </message>
</context>
<context>
    <name>frmDirectories</name>
    <message>
        <source>Select Directories</source>
        <translation>Selecionar pastas</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Pasta das imagens</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <extracomment>Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.</extracomment>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image drive</source>
        <translation>Unidade das imagens</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Pasta das imagens</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <translation>Unidade de destino</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>The current folder no longer exists.</source>
        <translation>A pasta atual não existe mais.</translation>
    </message>
    <message>
        <source>The current folder cannot be read:
%1

%2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason from the system.</extracomment>
        <translation>Não é possível ler a pasta atual:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <extracomment>Follows a message about the current folder; %1 is the path of a volume&apos;s root, such as /.</extracomment>
        <translation>As listas de pastas começam em %1.</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>Não foi possível tornar a pasta de destino a pasta atual</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>Não é possível abrir a pasta</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>Não é possível listar os arquivos desta pasta</translation>
    </message>
</context>
<context>
    <name>frmImageTool</name>
    <message>
        <source>Image Gallery Tool</source>
        <translation>Galeria de imagens</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>[Picture Name]&quot;</source>
        <extracomment>Between the box for the image folder and the box for more IMG attributes, in the line &lt;IMG SRC=&quot;[folder][Picture Name]&quot; [attributes]&gt;: stands for the image&apos;s file name; keep the closing quotation mark, which is HTML.</extracomment>
        <translation>[Imagem]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>&amp;Arquivos/Pastas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>HTML before the image</source>
        <translation>HTML antes da imagem</translation>
    </message>
    <message>
        <source>Image folder in SRC</source>
        <translation>Pasta das imagens no SRC</translation>
    </message>
    <message>
        <source>Further IMG attributes</source>
        <translation>Outros atributos do IMG</translation>
    </message>
    <message>
        <source>HTML after the image</source>
        <translation>HTML depois da imagem</translation>
    </message>
    <message numerus="yes">
        <source>Generate was cancelled after %Ln of %L1 pages.</source>
        <extracomment>Ends the failure list of a gallery run that the user cancelled after %n of %1 pages. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>A geração foi cancelada após %Ln de %L1 páginas.</numerusform>
            <numerusform>A geração foi cancelada após %Ln de %L1 páginas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmVelumarkAbout</name>
    <message>
        <source>About Velumark</source>
        <translation>Sobre o Velumark</translation>
    </message>
    <message>
        <source>%1 - © the Velumark developers</source>
        <extracomment>%1 is the program&apos;s name and version, &quot;Velumark v0.92&quot;.</extracomment>
        <translation>%1 - © os desenvolvedores do Velumark</translation>
    </message>
    <message>
        <source>Send comments, questions, etc. to velumark@example.org.</source>
        <translation>Envie comentários, dúvidas etc. para velumark@example.org.</translation>
    </message>
    <message>
        <source>View readme.txt for more information.</source>
        <translation>Veja readme.txt para mais informações.</translation>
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
        <translation>Título da página</translation>
    </message>
    <message>
        <source>META Tags</source>
        <translation>Tags META</translation>
    </message>
    <message>
        <source>Page Keywords:</source>
        <translation>Palavras-chave da página:</translation>
    </message>
    <message>
        <source>Short Page Description:</source>
        <translation>Descrição curta da página:</translation>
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
        <translation>Tags BASE</translation>
    </message>
    <message>
        <source>BASE HREF (Addition to the beginning of all relative links):</source>
        <extracomment>A caption above the box for the BASE element&apos;s HREF; BASE HREF is HTML and usually stays.</extracomment>
        <translation>BASE HREF (prefixo de todos os links relativos):</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <extracomment>A caption beside the box for the BASE element&apos;s TARGET; BASE TARGET is HTML and usually stays.</extracomment>
        <translation>BASE TARGET (quadro padrão):</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>Tag BODY</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>Caption of the box for the background image&apos;s URL, under the check box &quot;Background Image&quot;.</extracomment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>Inserir a tag ISINDEX</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>&amp;Gerar arquivo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>Galeria de &amp;imagens</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Page Keywords</source>
        <translation>Palavras-chave da página</translation>
    </message>
    <message>
        <source>Short Page Description</source>
        <translation>Descrição curta da página</translation>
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
        <translation>URL da imagem de fundo</translation>
    </message>
    <message>
        <source>%1 hex value</source>
        <extracomment>What a hex label shows, for a screen reader: %1 is a colour&apos;s heading.</extracomment>
        <translation>Valor hexadecimal da %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and the colour in words with its hex value (&quot;white, #FFFFFF&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Page sample</source>
        <extracomment>The page sample&apos;s name for a screen reader; its description tells how the colours read.</extracomment>
        <translation>Amostra da página</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The page sample&apos;s description: %1 its colours, %2 how they read.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
