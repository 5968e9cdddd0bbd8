<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BasicColor</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>クリーム色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>濃い青</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>濃い灰色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>濃い緑</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>濃い紫</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>濃い赤</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>濃い黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>明るい灰色</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>明るい緑</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中間の灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>クリーム色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>濃い青</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>濃い灰色</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>濃い緑</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>濃い紫</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>濃い赤</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>暗い黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>薄い灰色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>薄い緑</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>medium gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour in words for a screen reader: its nearest name (%1, &quot;dark red&quot;) and its hex text (%2, &quot;#800000&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>ColorSelection</name>
    <message>
        <source>Sets the %1</source>
        <extracomment>The colour dialog&apos;s description for a screen reader; %1 is a colour&apos;s heading (&quot;Background Color&quot;).</extracomment>
        <translation>%1を設定します</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>予期しない引数 &apos;%1&apos;: Velumark はファイルを開きません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>(see &apos;velumark --help&apos;)</source>
        <extracomment>Follows the one line that refuses a command line.</extracomment>
        <translation>(詳しくは &apos;velumark --help&apos; を参照)</translation>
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
        <translation>使い方: velumark [Qt のオプション]
1 つのウィンドウの設定から HTML ページの骨組みを書き出します。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

-platform、-display、-style など Qt 自身のオプションは Qt に渡されます。
Velumark にはディスプレイが必要です。xvfb-run velumark で仮想ディスプレイ上で実行できます。
詳しくはマニュアルページ velumark(1) を参照してください。
</translation>
    </message>
    <message>
        <source>Copyright (c) the Velumark developers; released under the MIT licence.
</source>
        <translation>Copyright (c) Velumark 開発者。MIT ライセンスで公開されています。
</translation>
    </message>
</context>
<context>
    <name>ContrastVerdict</name>
    <message>
        <source>passes AAA (7:1)</source>
        <extracomment>The contrast meets WCAG level AAA (7:1).</extracomment>
        <translation>AAA に適合 (7:1)</translation>
    </message>
    <message>
        <source>passes AA (4.5:1)</source>
        <extracomment>The contrast meets WCAG level AA (4.5:1).</extracomment>
        <translation>AA に適合 (4.5:1)</translation>
    </message>
    <message>
        <source>passes (3:1)</source>
        <extracomment>The contrast meets what links need against the text (3:1).</extracomment>
        <translation>適合 (3:1)</translation>
    </message>
    <message>
        <source>Too low: %1 against %2, %3 needed</source>
        <extracomment>%1 the ratio (&quot;3.99:1&quot;), %2 a colour&apos;s heading, %3 the ratio it needs (&quot;4.5:1&quot;).</extracomment>
        <translation>低すぎます: %2に対して %1 (%3 が必要)</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <extracomment>%1 the ratio (&quot;4.54:1&quot;), %2 a colour&apos;s heading, %3 the level it meets (&quot;passes AA (4.5:1)&quot;).</extracomment>
        <translation>%2に対して %1: %3</translation>
    </message>
    <message>
        <source>%1 on %2 is %3, %4 needed (%5 short)</source>
        <extracomment>One pair that falls short: %1 and %2 colour headings, %3 the ratio (&quot;3.99:1&quot;), %4 the ratio needed (&quot;4.5:1&quot;), %5 how much is missing (&quot;0.51&quot;).</extracomment>
        <translation>%2上の%1は %3 (%4 が必要、%5 不足)</translation>
    </message>
    <message>
        <source>Hard to read: %1.</source>
        <extracomment>%1 the pairs that fall short, separated by semicolons.</extracomment>
        <translation>読みにくい組み合わせ: %1。</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 7:1 or more from the background (AAA), and links 3:1 from the text.</source>
        <translation>読みやすい配色です: テキストとリンクは背景に対して 7:1 以上 (AAA)、リンクはテキストに対して 3:1 以上のコントラストがあります。</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 4.5:1 or more from the background (AA), and links 3:1 from the text.</source>
        <translation>読みやすい配色です: テキストとリンクは背景に対して 4.5:1 以上 (AA)、リンクはテキストに対して 3:1 以上のコントラストがあります。</translation>
    </message>
    <message>
        <source>Measured against the background color only, not the background image.</source>
        <translation>背景画像ではなく、背景色に対してのみ測定しています。</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <extracomment>Follows one of the reasons below on the same line, after &quot;velumark: &quot;; &quot;it&quot; is Velumark. %1 is the command that started it. &quot;xvfb-run&quot; is a command and stays.</extracomment>
        <translation>。デスクトップか仮想ディスプレイで実行してください: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>Wayland ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>Qt のプラットフォームプラグイン &quot;%1&quot; を開始できません</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>ディスプレイを開けません</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>ほかのユーザーが所有しています</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>ほかのユーザーが書き込めます</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <extracomment>%1 lists each place tried and why it failed, separated by semicolons. One of the places tried for a backup, listed in &quot;No backup of its old content could be made (%1)&quot;.</extracomment>
        <translation>状態フォルダ内: ホームフォルダが不明です</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>古い内容のバックアップを作成できませんでした (%1)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>ファイルに複数の名前がある</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>The new content is in the file, but the system could not confirm that it is safely on disk.</source>
        <translation>新しい内容はファイルに書き込まれましたが、ディスクに確実に保存されたことをシステムが確認できませんでした。</translation>
    </message>
    <message>
        <source>its extended attributes cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>拡張属性を読み取れない (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>拡張属性 %1 を新しいファイルに引き継げない (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>新しいファイルの拡張属性を読み取れない (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>新しいファイルの拡張属性 %1 を削除できない (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>所有者を新しいファイルに引き継げない</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>グループを新しいファイルに引き継げない</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>アクセス権を新しいファイルに引き継げない</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>同じフォルダに新しいファイルを作成できない (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>新しいファイルが所有者、グループ、アクセス権を保持しない</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>新しいファイルによる置き換え (名前の変更) をシステムが拒否した (%1)</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <extracomment>One place where a backup could not be made: the folder, then why.</extracomment>
        <translation>%1 内: %2</translation>
    </message>
    <message>
        <source>it is append-only, so a backup could not be removed from it</source>
        <translation>追加専用のため、バックアップを作成しても削除できません</translation>
    </message>
    <message>
        <source>There is no room for a copy of %L1 bytes (%L2 bytes free)</source>
        <translation>%L1 バイトのコピーを置く空き容量がありません (空き %L2 バイト)</translation>
    </message>
    <message>
        <source>It was changed by another program while its old content was copied for a backup, so it was not written</source>
        <translation>バックアップ用に古い内容をコピーしている間にほかのプログラムによって変更されたため、書き込みませんでした</translation>
    </message>
    <message>
        <source>%1, and %2 was left behind (%3)</source>
        <translation>%1。また、%2 が残っています (%3)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2); it is not needed and can be deleted</source>
        <translation>%1 を削除できませんでした (%2)。このファイルは不要なので削除してかまいません</translation>
    </message>
    <message>
        <source>A symbolic link appeared in its place while it was being saved, and it was not followed</source>
        <translation>保存中にその場所にシンボリックリンクが現れました。このリンクはたどりませんでした</translation>
    </message>
    <message>
        <source>It is marked immutable, so no program may change it while that mark is on (chattr -i takes it off)</source>
        <translation>変更不可のマークが付いているため、マークが付いている間はどのプログラムも変更できません (chattr -i でマークを外せます)</translation>
    </message>
    <message>
        <source>It is marked append-only, so it can only grow and cannot be saved over (chattr -a takes the mark off)</source>
        <translation>追加専用のマークが付いているため、内容を追加することしかできず、上書き保存できません (chattr -a でマークを外せます)</translation>
    </message>
    <message>
        <source>its folder is append-only, so a new file could not take its name</source>
        <translation>フォルダが追加専用で、新しいファイルがその名前を引き継げない</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and that needs its old content read for a backup, but this user may only write it</source>
        <translation>%1ため、ファイルを直接書き換える必要があり、そのためにはバックアップ用に古い内容を読み取る必要がありますが、このユーザーには書き込みの権限しかありません</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1): the file may hold part of its old content and part of the new. The whole old content is kept in %2.</source>
        <translation>古い内容を元に戻すこともできませんでした (%1)。ファイルには古い内容の一部と新しい内容の一部が混在している可能性があります。古い内容全体は %2 に保存されています。</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%L2 bytes) is larger than the file-size limit of this program (%L3 bytes), so no copy of it could be made</source>
        <translation>%1ため、ファイルを直接書き換える必要がありますが、古い内容 (%L2 バイト) がこのプログラムのファイルサイズの上限 (%L3 バイト) を超えているため、コピーを作成できませんでした</translation>
    </message>
    <message>
        <source>The new content is in the file.</source>
        <translation>新しい内容はファイルに書き込まれました。</translation>
    </message>
    <message>
        <source>A file or link of that name appeared while it was being saved, and it was not replaced</source>
        <translation>保存中に同じ名前のファイルまたはリンクが現れました。これは置き換えませんでした</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>GalleryGenerator</name>
    <message>
        <source>The page could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of one page; its path and the reason follow.</extracomment>
        <translation>ページを書き込めませんでした:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <extracomment>Ends the failure list when one page more failed than it lists.</extracomment>
        <translation>ほか 1 ページ。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of %1 pages (at least 2), of which %n could not be written; the pages&apos; paths and reasons follow, one a line. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>%L1 ページ中 %Ln ページを書き込めませんでした:</numerusform>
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
            <numerusform>ほか %Ln ページ。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The progress dialog&apos;s only button; the &amp; marks its access key.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Generating Pages</source>
        <translation>ページを生成中</translation>
    </message>
    <message>
        <source>Generating pages</source>
        <translation>ページを生成中</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages written.</source>
        <extracomment>The progress of a gallery run: %n pages written so far of %1 in all. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>%L1 ページ中 %Ln ページを書き込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Message</source>
        <translation>エラー</translation>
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
        <translation>タイトルを入力してください。</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>It is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>ファイルではなくフォルダです</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder everyone may write to, and such a link is not followed</source>
        <translation>誰でも書き込めるフォルダにほかのユーザーが作成したシンボリックリンクです。このようなリンクはたどりません</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>フォルダが存在しません</translation>
    </message>
    <message>
        <source>It belongs to another user and lies in a folder everyone may write to, and such a file is not written into</source>
        <translation>誰でも書き込めるフォルダにある、ほかのユーザーが所有するファイルです。このようなファイルには書き込みません</translation>
    </message>
</context>
<context>
    <name>PageAppender</name>
    <message>
        <source>%1; the new file could not be removed again (%2) and holds part of the page</source>
        <translation>%1。新しいファイルを削除できず (%2)、ファイルにはページの一部が残っています</translation>
    </message>
    <message>
        <source>%1; the page could not be taken out again (%2), so the file holds its old content and part of the page</source>
        <translation>%1。追加したページを取り除けなかったため (%2)、ファイルには古い内容とページの一部が含まれています</translation>
    </message>
</context>
<context>
    <name>PageSample</name>
    <message>
        <source>Text</source>
        <extracomment>The page sample&apos;s line in the text colour.</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The page sample&apos;s line in the link colour.</extracomment>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Visited</source>
        <extracomment>The page sample&apos;s line in the visited link colour.</extracomment>
        <translation>訪問済み</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>The page sample&apos;s line in the active link colour.</extracomment>
        <translation>アクティブ</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>アクティブなリンクの色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>リンクの色</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>訪問済リンク</translation>
    </message>
</context>
<context>
    <name>WriteTemplateFile</name>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <extracomment>The Save As dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>HTM ファイル (*.htm);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>The file was written, but something was left behind</source>
        <translation>ファイルは書き込まれましたが、不要なファイルが残りました</translation>
    </message>
</context>
<context>
    <name>frmColorPicker</name>
    <message>
        <source>Color Selection</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>基本カラー</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>RGB 値</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>赤:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>緑:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>青:</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選択した色</translation>
    </message>
    <message>
        <source>Hex value of the selected color</source>
        <translation>選択した色の 16 進値</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>青の値</translation>
    </message>
    <message>
        <source>Use &amp;Nearest</source>
        <translation>最も近い色(&amp;N)</translation>
    </message>
    <message>
        <source>Contrast of the selected color</source>
        <extracomment>What the contrast line is, for a screen reader; the line itself is its text.</extracomment>
        <translation>選択した色のコントラスト</translation>
    </message>
    <message>
        <source>Use the nearest color that passes</source>
        <translation>適合する最も近い色を使用します</translation>
    </message>
    <message>
        <source>Selected color, %1</source>
        <extracomment>The preview&apos;s name for a screen reader: %1 the colour in words and its hex text (&quot;dark red, #800000&quot;).</extracomment>
        <translation>選択した色、%1</translation>
    </message>
    <message>
        <source>Nearest that passes: %1</source>
        <extracomment>What the Use Nearest button sets: %1 the colour in words and its hex text.</extracomment>
        <translation>適合する最も近い色: %1</translation>
    </message>
    <message>
        <source>No shade of this hue passes</source>
        <translation>この色相には適合する濃淡がありません</translation>
    </message>
    <message>
        <source>Not a number, so the value is 0.</source>
        <translation>数値ではないため、値は 0 です。</translation>
    </message>
    <message>
        <source>Below 0, so the value is 0.</source>
        <translation>0 未満のため、値は 0 です。</translation>
    </message>
    <message>
        <source>Above 255, so the value is 255.</source>
        <translation>255 を超えるため、値は 255 です。</translation>
    </message>
    <message>
        <source>A number from 0 to 255.</source>
        <extracomment>A colour field&apos;s description for a screen reader.</extracomment>
        <translation>0 から 255 までの数値です。</translation>
    </message>
</context>
<context>
    <name>frmDirectories</name>
    <message>
        <source>Select Directories</source>
        <translation>フォルダの選択</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>画像フォルダ</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <extracomment>Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.</extracomment>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>保存先フォルダ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Image drive</source>
        <translation>画像のドライブ</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>画像のフォルダ</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <translation>保存先のドライブ</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>保存先のフォルダ</translation>
    </message>
    <message>
        <source>The current folder no longer exists.</source>
        <translation>現在のフォルダはもう存在しません。</translation>
    </message>
    <message>
        <source>The current folder cannot be read:
%1

%2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason from the system.</extracomment>
        <translation>現在のフォルダを読み取れません:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <extracomment>Follows a message about the current folder; %1 is the path of a volume&apos;s root, such as /.</extracomment>
        <translation>フォルダの一覧は %1 から始まります。</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>保存先フォルダを現在のフォルダにできませんでした</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>フォルダを開けません</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>このフォルダのファイルを一覧表示できません</translation>
    </message>
</context>
<context>
    <name>frmImageTool</name>
    <message>
        <source>Image Gallery Tool</source>
        <translation>画像ギャラリー</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>[Picture Name]&quot;</source>
        <extracomment>Between the box for the image folder and the box for more IMG attributes, in the line &lt;IMG SRC=&quot;[folder][Picture Name]&quot; [attributes]&gt;: stands for the image&apos;s file name; keep the closing quotation mark, which is HTML.</extracomment>
        <translation>[画像名]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>画像の選択(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>HTML before the image</source>
        <translation>画像の前の HTML</translation>
    </message>
    <message>
        <source>Image folder in SRC</source>
        <translation>SRC の画像フォルダ</translation>
    </message>
    <message>
        <source>Further IMG attributes</source>
        <translation>IMG のその他の属性</translation>
    </message>
    <message>
        <source>HTML after the image</source>
        <translation>画像の後の HTML</translation>
    </message>
    <message numerus="yes">
        <source>Generate was cancelled after %Ln of %L1 pages.</source>
        <extracomment>Ends the failure list of a gallery run that the user cancelled after %n of %1 pages. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>%L1 ページ中 %Ln ページで生成がキャンセルされました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmVelumarkAbout</name>
    <message>
        <source>About Velumark</source>
        <translation>Velumark について</translation>
    </message>
    <message>
        <source>%1 - © the Velumark developers</source>
        <extracomment>%1 is the program&apos;s name and version, &quot;Velumark v0.92&quot;.</extracomment>
        <translation>%1 - © Velumark 開発者</translation>
    </message>
    <message>
        <source>Send comments, questions, etc. to velumark@example.org.</source>
        <translation>ご意見、ご質問などは velumark@example.org までお送りください。</translation>
    </message>
    <message>
        <source>View readme.txt for more information.</source>
        <translation>詳しくは readme.txt をご覧ください。</translation>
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
        <translation>ページのタイトル</translation>
    </message>
    <message>
        <source>META Tags</source>
        <translation>META タグ</translation>
    </message>
    <message>
        <source>Page Keywords:</source>
        <translation>ページのキーワード:</translation>
    </message>
    <message>
        <source>Short Page Description:</source>
        <translation>ページの短い説明:</translation>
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
        <translation>BASE タグ</translation>
    </message>
    <message>
        <source>BASE HREF (Addition to the beginning of all relative links):</source>
        <extracomment>A caption above the box for the BASE element&apos;s HREF; BASE HREF is HTML and usually stays.</extracomment>
        <translation>BASE HREF (すべての相対リンクの先頭に付加):</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <extracomment>A caption beside the box for the BASE element&apos;s TARGET; BASE TARGET is HTML and usually stays.</extracomment>
        <translation>BASE TARGET (既定のフレーム):</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>BODY タグ</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>Caption of the box for the background image&apos;s URL, under the check box &quot;Background Image&quot;.</extracomment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>ISINDEX タグを挿入</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>ファイルを生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>画像ギャラリー(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Page Keywords</source>
        <translation>ページのキーワード</translation>
    </message>
    <message>
        <source>Short Page Description</source>
        <translation>ページの短い説明</translation>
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
        <translation>背景画像の URL</translation>
    </message>
    <message>
        <source>%1 hex value</source>
        <extracomment>What a hex label shows, for a screen reader: %1 is a colour&apos;s heading.</extracomment>
        <translation>%1の 16 進値</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and the colour in words with its hex value (&quot;white, #FFFFFF&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Page sample</source>
        <extracomment>The page sample&apos;s name for a screen reader; its description tells how the colours read.</extracomment>
        <translation>ページの見本</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The page sample&apos;s description: %1 its colours, %2 how they read.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
</TS>
