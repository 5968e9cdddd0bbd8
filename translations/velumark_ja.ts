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
        <translation>予期しない引数 &apos;%1&apos;: Velumark はファイルを開きません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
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
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <translation>。デスクトップか仮想ディスプレイで実行してください: xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <translation>ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>Wayland ディスプレイ &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <translation>Qt のプラットフォームプラグイン &quot;%1&quot; を開始できません</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <translation>ディスプレイを開けません</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <translation>ほかのユーザーが所有しています</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <translation>ほかのユーザーが書き込めます</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <translation>状態フォルダ内: ホームフォルダが不明です</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>古い内容のバックアップを作成できませんでした (%1)</translation>
    </message>
    <message>
        <source>There is no room for a copy of %1 bytes (%2 bytes free)</source>
        <translation>%1 バイトのコピーを置く空き容量がありません (空き %2 バイト)</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <translation>ファイルに複数の名前がある</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1); it is kept in %2.</source>
        <translation>古い内容を元に戻すこともできませんでした (%1)。古い内容は %2 に保管されています。</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%2 bytes) is larger than the file-size limit of this program (%3 bytes), so no copy of it could be made</source>
        <translation>ファイルはその場で書き込む必要があります (理由: %1)。古い内容 (%2 バイト) がこのプログラムのファイルサイズ上限 (%3 バイト) を超えているため、コピーを作成できませんでした</translation>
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
        <translation>拡張属性を読み取れない (%1)</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>拡張属性 %1 を新しいファイルに引き継げない (%2)</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <translation>新しいファイルの拡張属性を読み取れない (%1)</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <translation>新しいファイルの拡張属性 %1 を削除できない (%2)</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <translation>所有者を新しいファイルに引き継げない</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>グループを新しいファイルに引き継げない</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <translation>アクセス権を新しいファイルに引き継げない</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <translation>同じフォルダに新しいファイルを作成できない (%1)</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <translation>新しいファイルが所有者、グループ、アクセス権を保持しない</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>新しいファイルによる置き換え (名前の変更) をシステムが拒否した (%1)</translation>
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
        <translation>ページを書き込めませんでした:</translation>
    </message>
    <message>
        <source>%1 of %2 pages could not be written:</source>
        <translation>%2 ページ中 %1 ページを書き込めませんでした:</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <translation>ほか 1 ページ。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more pages.</source>
        <translation>
            <numerusform>ほか %n ページ。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>%1 of %2 pages written.</source>
        <translation>%2 ページ中 %1 ページを書き込みました。</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>アクティブなリンクの色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>リンクの色</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>訪問済みリンクの色</translation>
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
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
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
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>保存先フォルダ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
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
        <translation>現在のフォルダを読み取れません:
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <translation>フォルダの一覧は %1 から始まります。</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <translation>保存先フォルダを現在のフォルダにできませんでした</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <translation>フォルダを開けません</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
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
        <translation>[画像名]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <translation>画像の選択(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
    <message>
        <source>Generate was cancelled after %1 of %2 pages.</source>
        <translation>%2 ページ中 %1 ページの時点で生成をキャンセルしました。</translation>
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
        <translation>BASE HREF (すべての相対リンクの先頭に付加):</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <translation>BASE TARGET (既定のフレーム):</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>BODY タグ</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>アクティブなリンクの色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>リンクの色</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>訪問済リンク</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>ISINDEX タグを挿入</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>ファイルを生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <translation>画像ギャラリー(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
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
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and its hex value (#FFFFFF).</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
</TS>
