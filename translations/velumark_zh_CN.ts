<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BasicColor</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>米色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>深紫色</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>深黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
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
        <translation>黑色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>cream</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>深紫色</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>暗黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>medium gray</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour in words for a screen reader: its nearest name (%1, &quot;dark red&quot;) and its hex text (%2, &quot;#800000&quot;).</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>ColorSelection</name>
    <message>
        <source>Sets the %1</source>
        <extracomment>The colour dialog&apos;s description for a screen reader; %1 is a colour&apos;s heading (&quot;Background Color&quot;).</extracomment>
        <translation>设置%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;: Velumark opens no files</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>意外的参数“%1”：Velumark 不打开文件</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; %1 is the argument as typed, and &quot;(see &apos;velumark --help&apos;)&quot; follows.</extracomment>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>(see &apos;velumark --help&apos;)</source>
        <extracomment>Follows the one line that refuses a command line.</extracomment>
        <translation>(参见“velumark --help”)</translation>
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
        <translation>用法：velumark [Qt 选项]
根据一个窗口中的设置写出 HTML 页面的框架。

  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

Qt 自身的选项（如 -platform、-display 和 -style）会传递给 Qt。
Velumark 需要显示服务；xvfb-run velumark 可在虚拟显示上运行它。
详见手册页 velumark(1)。
</translation>
    </message>
    <message>
        <source>Copyright (c) the Velumark developers; released under the MIT licence.
</source>
        <translation>Copyright (c) Velumark 开发者；以 MIT 许可证发布。
</translation>
    </message>
</context>
<context>
    <name>ContrastVerdict</name>
    <message>
        <source>passes AAA (7:1)</source>
        <extracomment>The contrast meets WCAG level AAA (7:1).</extracomment>
        <translation>符合 AAA（7:1）</translation>
    </message>
    <message>
        <source>passes AA (4.5:1)</source>
        <extracomment>The contrast meets WCAG level AA (4.5:1).</extracomment>
        <translation>符合 AA（4.5:1）</translation>
    </message>
    <message>
        <source>passes (3:1)</source>
        <extracomment>The contrast meets what links need against the text (3:1).</extracomment>
        <translation>符合要求（3:1）</translation>
    </message>
    <message>
        <source>Too low: %1 against %2, %3 needed</source>
        <extracomment>%1 the ratio (&quot;3.99:1&quot;), %2 a colour&apos;s heading, %3 the ratio it needs (&quot;4.5:1&quot;).</extracomment>
        <translation>过低：相对于%2为 %1，需要 %3</translation>
    </message>
    <message>
        <source>%1 against %2: %3</source>
        <extracomment>%1 the ratio (&quot;4.54:1&quot;), %2 a colour&apos;s heading, %3 the level it meets (&quot;passes AA (4.5:1)&quot;).</extracomment>
        <translation>相对于%2为 %1：%3</translation>
    </message>
    <message>
        <source>%1 on %2 is %3, %4 needed (%5 short)</source>
        <extracomment>One pair that falls short: %1 and %2 colour headings, %3 the ratio (&quot;3.99:1&quot;), %4 the ratio needed (&quot;4.5:1&quot;), %5 how much is missing (&quot;0.51&quot;).</extracomment>
        <translation>%1在%2上为 %3，需要 %4（差 %5）</translation>
    </message>
    <message>
        <source>Hard to read: %1.</source>
        <extracomment>%1 the pairs that fall short, separated by semicolons.</extracomment>
        <translation>难以阅读：%1。</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 7:1 or more from the background (AAA), and links 3:1 from the text.</source>
        <translation>易于阅读：文本和链接与背景的对比度达到 7:1 或更高（AAA），链接与文本的对比度达到 3:1。</translation>
    </message>
    <message>
        <source>Reads well: text and links stand 4.5:1 or more from the background (AA), and links 3:1 from the text.</source>
        <translation>易于阅读：文本和链接与背景的对比度达到 4.5:1 或更高（AA），链接与文本的对比度达到 3:1。</translation>
    </message>
    <message>
        <source>Measured against the background color only, not the background image.</source>
        <translation>仅相对于背景颜色测量，未考虑背景图像。</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <extracomment>Follows one of the reasons below on the same line, after &quot;velumark: &quot;; &quot;it&quot; is Velumark. %1 is the command that started it. &quot;xvfb-run&quot; is a command and stays.</extracomment>
        <translation>；请在桌面或虚拟显示上运行：xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>找不到显示</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>无法打开显示“%1”</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>无法打开 Wayland 显示“%1”</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>无法启动 Qt 平台插件“%1”</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <extracomment>Said on the command line after &quot;velumark: &quot;; the advice &quot;; run it on a desktop...&quot; follows.</extracomment>
        <translation>无法打开显示</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>它属于另一个用户</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <extracomment>Why the backups folder (or a folder above it) cannot be used; &quot;it&quot; is that folder.</extracomment>
        <translation>其他用户可以写入它</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <extracomment>%1 lists each place tried and why it failed, separated by semicolons. One of the places tried for a backup, listed in &quot;No backup of its old content could be made (%1)&quot;.</extracomment>
        <translation>在状态文件夹中：主文件夹未知</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>无法为其旧内容创建备份（%1）</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>它有多个名称</translation>
    </message>
    <message>
        <source>The file was left as it was.</source>
        <translation>文件保持原样。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未做任何更改。</translation>
    </message>
    <message>
        <source>The new content is in the file, but the system could not confirm that it is safely on disk.</source>
        <translation>新内容已写入文件，但系统无法确认它已安全保存到磁盘上。</translation>
    </message>
    <message>
        <source>its extended attributes cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>无法读取其扩展属性（%1）</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>无法将其扩展属性 %1 赋予新文件（%2）</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>无法读取新文件的扩展属性（%1）</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>无法删除新文件的扩展属性 %1（%2）</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file.</extracomment>
        <translation>无法将其所有者赋予新文件</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>无法将其所属组赋予新文件</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>无法将其权限赋予新文件</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>无法在其所在文件夹中创建新文件（%1）</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <extracomment>Why a file is written in place rather than replaced, completing &quot;It has to be written in place, since %1&quot; and the like; it refers to the file. %1 or %2 in brackets is the system&apos;s reason.</extracomment>
        <translation>新文件无法保留其所有者、组和权限</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>系统拒绝以新文件重命名覆盖它（%1）</translation>
    </message>
    <message>
        <source>in %1: %2</source>
        <extracomment>One place where a backup could not be made: the folder, then why.</extracomment>
        <translation>在 %1 中：%2</translation>
    </message>
    <message>
        <source>it is append-only, so a backup could not be removed from it</source>
        <translation>它仅允许追加，因此备份无法从中删除</translation>
    </message>
    <message>
        <source>There is no room for a copy of %L1 bytes (%L2 bytes free)</source>
        <translation>空间不足以存放 %L1 字节的副本（可用 %L2 字节）</translation>
    </message>
    <message>
        <source>It was changed by another program while its old content was copied for a backup, so it was not written</source>
        <translation>在为备份复制其旧内容时，它被另一个程序更改，因此未写入</translation>
    </message>
    <message>
        <source>%1, and %2 was left behind (%3)</source>
        <translation>%1，并且 %2 被遗留下来（%3）</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2); it is not needed and can be deleted</source>
        <translation>无法删除 %1（%2）；该文件已不再需要，可以删除</translation>
    </message>
    <message>
        <source>A symbolic link appeared in its place while it was being saved, and it was not followed</source>
        <translation>保存期间，其位置上出现了一个符号链接，未跟随该链接</translation>
    </message>
    <message>
        <source>It is marked immutable, so no program may change it while that mark is on (chattr -i takes it off)</source>
        <translation>它被标记为不可更改，在该标记存在期间，任何程序都不能更改它（chattr -i 可移除该标记）</translation>
    </message>
    <message>
        <source>It is marked append-only, so it can only grow and cannot be saved over (chattr -a takes the mark off)</source>
        <translation>它被标记为仅允许追加，因此只能增长，不能覆盖保存（chattr -a 可移除该标记）</translation>
    </message>
    <message>
        <source>its folder is append-only, so a new file could not take its name</source>
        <translation>其所在文件夹仅允许追加，新文件无法使用它的名称</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and that needs its old content read for a backup, but this user may only write it</source>
        <translation>由于%1，必须原地写入它，而这需要读取其旧内容以创建备份，但该用户只能写入它</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1): the file may hold part of its old content and part of the new. The whole old content is kept in %2.</source>
        <translation>也无法恢复其旧内容（%1）：文件中可能部分是旧内容、部分是新内容。完整的旧内容保存在 %2 中。</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%L2 bytes) is larger than the file-size limit of this program (%L3 bytes), so no copy of it could be made</source>
        <translation>由于%1，必须原地写入它，而其旧内容（%L2 字节）超出了本程序的文件大小限制（%L3 字节），因此无法创建其副本</translation>
    </message>
    <message>
        <source>The new content is in the file.</source>
        <translation>新内容已写入文件。</translation>
    </message>
    <message>
        <source>A file or link of that name appeared while it was being saved, and it was not replaced</source>
        <translation>保存期间出现了同名的文件或链接，未替换它</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>GalleryGenerator</name>
    <message>
        <source>The page could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of one page; its path and the reason follow.</extracomment>
        <translation>无法写入页面：</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <extracomment>Ends the failure list when one page more failed than it lists.</extracomment>
        <translation>还有 1 个页面。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages could not be written:</source>
        <extracomment>The first line of the failure list after a gallery run of %1 pages (at least 2), of which %n could not be written; the pages&apos; paths and reasons follow, one a line. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>%L1 个页面中有 %Ln 个无法写入：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line of the list of pages that could not be written: %1 the page&apos;s path, %2 the reason (a sentence from the system, such as &quot;No space left on device&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more pages.</source>
        <extracomment>Ends the failure list when %n pages (at least 2) more failed than it lists.</extracomment>
        <translation>
            <numerusform>还有 %Ln 个页面。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The progress dialog&apos;s only button; the &amp; marks its access key.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Generating Pages</source>
        <translation>正在生成页面</translation>
    </message>
    <message>
        <source>Generating pages</source>
        <translation>正在生成页面</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %L1 pages written.</source>
        <extracomment>The progress of a gallery run: %n pages written so far of %1 in all. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>已写入 %Ln 个页面，共 %L1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error Message</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1:
%2

%3</source>
        <extracomment>A failure: %1 what failed (&quot;The file could not be written&quot;), %2 the path, %3 the reason.</extracomment>
        <translation>%1：
%2

%3</translation>
    </message>
    <message>
        <source>Please add a title.</source>
        <translation>请添加标题。</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>It is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user made in a folder everyone may write to, and such a link is not followed</source>
        <translation>它是另一个用户在人人可写的文件夹中创建的符号链接，不会跟随这样的链接</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>It belongs to another user and lies in a folder everyone may write to, and such a file is not written into</source>
        <translation>它属于另一个用户，且位于人人可写的文件夹中，不会写入这样的文件</translation>
    </message>
</context>
<context>
    <name>PageAppender</name>
    <message>
        <source>%1; the new file could not be removed again (%2) and holds part of the page</source>
        <translation>%1；无法再删除新文件（%2），其中包含页面的一部分</translation>
    </message>
    <message>
        <source>%1; the page could not be taken out again (%2), so the file holds its old content and part of the page</source>
        <translation>%1；无法再移除该页面（%2），因此文件中包含其旧内容和页面的一部分</translation>
    </message>
</context>
<context>
    <name>PageSample</name>
    <message>
        <source>Text</source>
        <extracomment>The page sample&apos;s line in the text colour.</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>The page sample&apos;s line in the link colour.</extracomment>
        <translation>链接</translation>
    </message>
    <message>
        <source>Visited</source>
        <extracomment>The page sample&apos;s line in the visited link colour.</extracomment>
        <translation>已访问</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>The page sample&apos;s line in the active link colour.</extracomment>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>活动链接颜色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column, on one line, and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>链接颜色</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <extracomment>A colour heading: above its colour label in a narrow column that may wrap onto two lines (a soft hyphen may mark a break), and the colour&apos;s name in sentences and for screen readers.</extracomment>
        <translation>已访问链接颜色</translation>
    </message>
</context>
<context>
    <name>WriteTemplateFile</name>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <extracomment>The Save As dialog&apos;s file types; the patterns in brackets stay as they are.</extracomment>
        <translation>HTM 文件 (*.htm);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>The file was written, but something was left behind</source>
        <translation>文件已写入，但留下了多余的文件</translation>
    </message>
</context>
<context>
    <name>frmColorPicker</name>
    <message>
        <source>Color Selection</source>
        <translation>颜色选择</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>基本颜色</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the colour dialog: &amp;Cancel, &amp;OK.</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>RGB Values</source>
        <translation>RGB 值</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>所选颜色</translation>
    </message>
    <message>
        <source>Hex value of the selected color</source>
        <translation>所选颜色的十六进制值</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>红色值</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>绿色值</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>蓝色值</translation>
    </message>
    <message>
        <source>Use &amp;Nearest</source>
        <translation>最接近色(&amp;N)</translation>
    </message>
    <message>
        <source>Contrast of the selected color</source>
        <extracomment>What the contrast line is, for a screen reader; the line itself is its text.</extracomment>
        <translation>所选颜色的对比度</translation>
    </message>
    <message>
        <source>Use the nearest color that passes</source>
        <translation>使用符合要求的最接近颜色</translation>
    </message>
    <message>
        <source>Selected color, %1</source>
        <extracomment>The preview&apos;s name for a screen reader: %1 the colour in words and its hex text (&quot;dark red, #800000&quot;).</extracomment>
        <translation>所选颜色，%1</translation>
    </message>
    <message>
        <source>Nearest that passes: %1</source>
        <extracomment>What the Use Nearest button sets: %1 the colour in words and its hex text.</extracomment>
        <translation>符合要求的最接近颜色：%1</translation>
    </message>
    <message>
        <source>No shade of this hue passes</source>
        <translation>此色相没有符合要求的深浅</translation>
    </message>
    <message>
        <source>Not a number, so the value is 0.</source>
        <translation>不是数字，因此值为 0。</translation>
    </message>
    <message>
        <source>Below 0, so the value is 0.</source>
        <translation>小于 0，因此值为 0。</translation>
    </message>
    <message>
        <source>Above 255, so the value is 255.</source>
        <translation>大于 255，因此值为 255。</translation>
    </message>
    <message>
        <source>A number from 0 to 255.</source>
        <extracomment>A colour field&apos;s description for a screen reader.</extracomment>
        <translation>0 到 255 之间的数字。</translation>
    </message>
</context>
<context>
    <name>frmDirectories</name>
    <message>
        <source>Select Directories</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>图像文件夹</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>全不选(&amp;N)</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <extracomment>Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.</extracomment>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Directories dialog: &amp;All, &amp;None, &amp;Cancel, &amp;OK.</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Image drive</source>
        <translation>图像驱动器</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>图像文件夹</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>Destination drive</source>
        <translation>目标驱动器</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>The current folder no longer exists.</source>
        <translation>当前文件夹已不存在。</translation>
    </message>
    <message>
        <source>The current folder cannot be read:
%1

%2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the reason from the system.</extracomment>
        <translation>无法读取当前文件夹：
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <extracomment>Follows a message about the current folder; %1 is the path of a volume&apos;s root, such as /.</extracomment>
        <translation>文件夹列表从 %1 开始。</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>无法将目标文件夹设为当前文件夹</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>无法打开文件夹</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
        <extracomment>The first line of a message; its path and the reason follow.</extracomment>
        <translation>无法列出此文件夹中的文件</translation>
    </message>
</context>
<context>
    <name>frmImageTool</name>
    <message>
        <source>Image Gallery Tool</source>
        <translation>图像库工具</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>[Picture Name]&quot;</source>
        <extracomment>Between the box for the image folder and the box for more IMG attributes, in the line &lt;IMG SRC=&quot;[folder][Picture Name]&quot; [attributes]&gt;: stands for the image&apos;s file name; keep the closing quotation mark, which is HTML.</extracomment>
        <translation>[图像名称]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>文件/文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the Image Gallery Tool: &amp;Generate, &amp;Files/Directories, &amp;Cancel.</extracomment>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>HTML before the image</source>
        <translation>图像前的 HTML</translation>
    </message>
    <message>
        <source>Image folder in SRC</source>
        <translation>SRC 中的图像文件夹</translation>
    </message>
    <message>
        <source>Further IMG attributes</source>
        <translation>其他 IMG 属性</translation>
    </message>
    <message>
        <source>HTML after the image</source>
        <translation>图像后的 HTML</translation>
    </message>
    <message numerus="yes">
        <source>Generate was cancelled after %Ln of %L1 pages.</source>
        <extracomment>Ends the failure list of a gallery run that the user cancelled after %n of %1 pages. %n is the number that the plural forms follow.</extracomment>
        <translation>
            <numerusform>生成已在完成 %L1 个页面中的 %Ln 个后取消。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmVelumarkAbout</name>
    <message>
        <source>About Velumark</source>
        <translation>关于 Velumark</translation>
    </message>
    <message>
        <source>%1 - © the Velumark developers</source>
        <extracomment>%1 is the program&apos;s name and version, &quot;Velumark v0.92&quot;.</extracomment>
        <translation>%1 - © Velumark 开发者</translation>
    </message>
    <message>
        <source>Send comments, questions, etc. to velumark@example.org.</source>
        <translation>意见、问题等请发送至 velumark@example.org。</translation>
    </message>
    <message>
        <source>View readme.txt for more information.</source>
        <translation>更多信息请查看 readme.txt。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The About window&apos;s only button; the &amp; marks its access key.</extracomment>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>frmVelumarkMain</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A colour label&apos;s tooltip: the colour&apos;s heading and the key that opens its dialog.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Page Title</source>
        <translation>页面标题</translation>
    </message>
    <message>
        <source>META Tags</source>
        <translation>META 标签</translation>
    </message>
    <message>
        <source>Page Keywords:</source>
        <translation>页面关键词：</translation>
    </message>
    <message>
        <source>Short Page Description:</source>
        <translation>页面简短描述：</translation>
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
        <translation>BASE 标签</translation>
    </message>
    <message>
        <source>BASE HREF (Addition to the beginning of all relative links):</source>
        <extracomment>A caption above the box for the BASE element&apos;s HREF; BASE HREF is HTML and usually stays.</extracomment>
        <translation>BASE HREF（添加到所有相对链接的开头）：</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <extracomment>A caption beside the box for the BASE element&apos;s TARGET; BASE TARGET is HTML and usually stays.</extracomment>
        <translation>BASE TARGET（默认目标框架）：</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>BODY 标签</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>Caption of the box for the background image&apos;s URL, under the check box &quot;Background Image&quot;.</extracomment>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>插入 ISINDEX 标签</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>生成文件(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>图像库工具(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The &amp; marks the access key (Alt and the letter after it), which must differ from every other in the main window: &amp;Generate File, &amp;About, &amp;Image Gallery Tool, E&amp;xit.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Page Keywords</source>
        <translation>页面关键词</translation>
    </message>
    <message>
        <source>Short Page Description</source>
        <translation>页面简短描述</translation>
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
        <translation>背景图像 URL</translation>
    </message>
    <message>
        <source>%1 hex value</source>
        <extracomment>What a hex label shows, for a screen reader: %1 is a colour&apos;s heading.</extracomment>
        <translation>%1的十六进制值</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and the colour in words with its hex value (&quot;white, #FFFFFF&quot;).</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Page sample</source>
        <extracomment>The page sample&apos;s name for a screen reader; its description tells how the colours read.</extracomment>
        <translation>页面示例</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One colour of the page sample for a screen reader: %1 its heading, %2 the colour in words and hex.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The page sample&apos;s description: %1 its colours, %2 how they read.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
</TS>
