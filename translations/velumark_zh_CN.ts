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
        <translation>意外的参数“%1”：Velumark 不打开文件</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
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
    <name>DisplayCheck</name>
    <message>
        <source>; run it on a desktop, or on a virtual display: xvfb-run %1</source>
        <translation>；请在桌面或虚拟显示上运行：xvfb-run %1</translation>
    </message>
    <message>
        <source>no display found</source>
        <translation>找不到显示</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>无法打开显示“%1”</translation>
    </message>
    <message>
        <source>cannot open the Wayland display &quot;%1&quot;</source>
        <translation>无法打开 Wayland 显示“%1”</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform plugin &quot;%1&quot;</source>
        <translation>无法启动 Qt 平台插件“%1”</translation>
    </message>
    <message>
        <source>cannot open a display</source>
        <translation>无法打开显示</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>It is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>It belongs to another user</source>
        <translation>它属于另一个用户</translation>
    </message>
    <message>
        <source>Other users may write to it</source>
        <translation>其他用户可以写入它</translation>
    </message>
    <message>
        <source>in the state folder: no home folder is known</source>
        <translation>在状态文件夹中：主文件夹未知</translation>
    </message>
    <message>
        <source>No backup of its old content could be made (%1)</source>
        <translation>无法为其旧内容创建备份（%1）</translation>
    </message>
    <message>
        <source>There is no room for a copy of %1 bytes (%2 bytes free)</source>
        <translation>没有空间容纳 %1 字节的副本（可用 %2 字节）</translation>
    </message>
    <message>
        <source>it has more than one name</source>
        <translation>它有多个名称</translation>
    </message>
    <message>
        <source>Its old content could not be put back either (%1); it is kept in %2.</source>
        <translation>也无法恢复其旧内容（%1）；旧内容保存在 %2 中。</translation>
    </message>
    <message>
        <source>It has to be written in place, since %1, and its old content (%2 bytes) is larger than the file-size limit of this program (%3 bytes), so no copy of it could be made</source>
        <translation>由于%1，该文件必须就地写入；而其旧内容（%2 字节）超过了本程序的文件大小限制（%3 字节），因此无法创建副本</translation>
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
        <translation>无法读取其扩展属性（%1）</translation>
    </message>
    <message>
        <source>its extended attribute %1 cannot be given to a new file (%2)</source>
        <translation>无法将其扩展属性 %1 赋予新文件（%2）</translation>
    </message>
    <message>
        <source>the extended attributes of a new file cannot be read (%1)</source>
        <translation>无法读取新文件的扩展属性（%1）</translation>
    </message>
    <message>
        <source>a new file&apos;s extended attribute %1 cannot be removed (%2)</source>
        <translation>无法删除新文件的扩展属性 %1（%2）</translation>
    </message>
    <message>
        <source>its owner cannot be given to a new file</source>
        <translation>无法将其所有者赋予新文件</translation>
    </message>
    <message>
        <source>its group cannot be given to a new file</source>
        <translation>无法将其所属组赋予新文件</translation>
    </message>
    <message>
        <source>its permissions cannot be given to a new file</source>
        <translation>无法将其权限赋予新文件</translation>
    </message>
    <message>
        <source>no new file can be made in its folder (%1)</source>
        <translation>无法在其所在文件夹中创建新文件（%1）</translation>
    </message>
    <message>
        <source>a new file does not keep its owner, group and permissions</source>
        <translation>新文件无法保留其所有者、组和权限</translation>
    </message>
    <message>
        <source>the system refused to rename a new file over it (%1)</source>
        <translation>系统拒绝以新文件重命名覆盖它（%1）</translation>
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
        <translation>无法写入页面：</translation>
    </message>
    <message>
        <source>%1 of %2 pages could not be written:</source>
        <translation>%2 个页面中有 %1 个无法写入：</translation>
    </message>
    <message>
        <source>and 1 more page.</source>
        <translation>还有 1 个页面。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more pages.</source>
        <translation>
            <numerusform>还有 %n 个页面。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenerateProgress</name>
    <message>
        <source>%1 of %2 pages written.</source>
        <translation>已写入 %2 个页面中的 %1 个。</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
</context>
<context>
    <name>SlotInfo</name>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>活动链接颜色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>链接颜色</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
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
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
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
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>全不选(&amp;N)</translation>
    </message>
    <message>
        <source>Creation Criteria</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Select Destination Directory</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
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
        <translation>无法读取当前文件夹：
%1

%2</translation>
    </message>
    <message>
        <source>The folder lists start at %1.</source>
        <translation>文件夹列表从 %1 开始。</translation>
    </message>
    <message>
        <source>The destination folder could not be made the current folder</source>
        <translation>无法将目标文件夹设为当前文件夹</translation>
    </message>
    <message>
        <source>The folder cannot be opened</source>
        <translation>无法打开文件夹</translation>
    </message>
    <message>
        <source>The files of this folder cannot be listed</source>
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
        <translation>[图像名称]&quot;</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Files/Directories</source>
        <translation>文件/文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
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
    <message>
        <source>Generate was cancelled after %1 of %2 pages.</source>
        <translation>已在写完 %2 个页面中的 %1 个后取消生成。</translation>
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
        <translation>BASE HREF（添加到所有相对链接的开头）：</translation>
    </message>
    <message>
        <source>BASE TARGET (Default Frame Target):</source>
        <translation>BASE TARGET（默认目标框架）：</translation>
    </message>
    <message>
        <source>BODY Tag</source>
        <translation>BODY 标签</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>活动链接颜色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>链接颜色</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>已访问链接颜色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Insert the ISINDEX Tag</source>
        <translation>插入 ISINDEX 标签</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>生成文件(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Image Gallery Tool</source>
        <translation>图像库工具(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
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
        <extracomment>A colour label&apos;s name for a screen reader: the colour&apos;s heading and its hex value (#FFFFFF).</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
</TS>
