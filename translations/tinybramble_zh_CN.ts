<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>向左走</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>向上走</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>向右走</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>向下走</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>放金币（按住，再按方向）</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>放金币（按一下）</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>原始大小 (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>撤销（编辑器）</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>重做（编辑器）</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>保存地图（编辑器）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>画笔工具（编辑器）</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>填充工具（编辑器）</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>矩形工具（编辑器）</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>显示或隐藏不可通行的格子（编辑器）</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>前往格子（编辑器）</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>在玩家所在处绘制（编辑器）</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>拾取玩家所在处的图块（编辑器）</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>调色板：左边的图块（编辑器）</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>调色板：上面的图块（编辑器）</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>调色板：右边的图块（编辑器）</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>调色板：下面的图块（编辑器）</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>地形画笔（编辑器）</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>选择工具（编辑器）</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>选择相同图块（编辑器）</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>全选（编辑器）</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>取消选择（编辑器）</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>复制（编辑器）</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>剪切（编辑器）</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>粘贴（编辑器）</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>删除所选格子（编辑器）</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>保存为图章 %1（编辑器）</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>取用图章 %1（编辑器）</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>没有读取权限</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>没有写入权限</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>所在的文件夹不存在</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>读取时出错</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>写入时出错</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>符号链接形成了循环</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>文件将超过允许的大小</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>文件系统为只读</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>请给自己取个昵称吧！</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>昵称最多只能有 %1 个字符（汉字算两个）！</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>找不到图片 %1。</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>图片 %1 不是游戏能读取的 BMP 图片。</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>图片 %1 不是普通文件（那里是命名管道、设备或套接字）。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>无法读取图片 %1（%2）。</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>找不到存放你的世界的文件夹：XDG_DATA_HOME 和 HOME 都没有设置。游戏将以空白地图开始，地图将无法保存。</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>存放你的世界的文件夹 %1 无法使用（%2）。游戏将以空白地图开始，地图将无法保存。</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>地图文件 %1 不是普通文件（那里是命名管道、设备或套接字）。游戏将以空白地图开始，也不会覆盖它。</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>无法读取地图文件 %1（%2）。游戏将以空白地图开始；保存地图前会先询问是否覆盖它。</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>启动时无法读取地图文件 %1，当前的地图并非来自该文件。要用当前的地图覆盖它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>地图文件 %1 已被其他程序修改，游戏已重新读取。</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>地图文件 %1 已被其他程序修改。要重新读取并放弃尚未保存的修改，还是保留你的修改？</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>保留我的修改</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>地图文件 %1 在游戏读取之后已被其他程序修改。要用当前的地图覆盖它吗？</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>地图已保存！</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 不是普通文件（那里是命名管道、设备或套接字）。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一个文件夹。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>无法保存地图！</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>地图有尚未保存的修改。要先保存再离开吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>你的存档 %1 是由较新版本的游戏保存的。它将保持原样；本次游戏将重新开始，并且不保存你的进度。</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>那里是命名管道、设备或套接字</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>那里是一个文件夹</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>它不完整</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>它是旧版本的</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>它太大了</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>它不是本游戏写入的存档</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>它已另存为 %1。</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>无法读取你的存档 %1（%2）。%3你将重新开始。</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>另一个运行中的游戏正在使用你的存档 %1。本次游戏不会保存进度。</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>要让这个昵称重新开始吗？你所在的位置、你的金币和你留下的物品都会丢失。</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>无法保存你的进度：%1：%2。</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>上次游戏结束时，地图上有尚未保存的绘制（%1，备份在 %2）。要恢复吗？恢复后会像当时一样显示为尚未保存。</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>此后地图文件已经改变（有其他程序写入了它）：恢复的绘制会画在改变后的地图上。</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>要永久丢弃尚未保存的绘制吗？之后将无法再恢复。</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>无法读取备份在 %1 的未保存绘制：它不是完整的备份文件。%2没有恢复任何内容。</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>无法备份尚未保存的绘制以防游戏意外结束：%1：%2。请保存地图以保留它。</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>无法删除备份的绘制 %1：%2。下次启动时会再次询问是否恢复。</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>其他用户也能修改 %1，因此游戏不会在那里写入任何内容</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>无法读取你的存档 %1（%2），也无法把它移到一旁。它将保持原样：本次游戏将重新开始，并且不保存你的进度，以免覆盖它。</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>无法在 %1 保存你的进度：%2。本次游戏不会保存进度。</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>无法读取备份在 %1 的未保存绘制：它不是完整的备份文件，也无法把它移到一旁。它将保持原样：没有恢复任何内容，本次游戏也不会备份未保存的绘制。</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>另一个运行中的游戏正在 %1 备份这张地图的未保存绘制。本次游戏不会备份自己的绘制：请保存地图以保留你的绘制。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n 格</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>无法读取编辑器的图章文件 %1。%2图章将从空白开始。</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>编辑器的图章无法保留到以后的游戏：%1：%2。</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>另一个程序已将其锁定</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>你的设置无法保留到以后的游戏：%1：%2。设置只在本次游戏中有效。</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>小荆棘角色扮演：在 400 x 400 格地图上的单机角色扮演游戏，内置地图编辑器。
从含有 images/ 和 map/ 的文件夹启动时，使用其中的地图；否则地图保存在用户的数据文件夹
（tinybramble/map/mapdata.map）。TINYBRAMBLE_EDIT_CODE 设置编辑器的访问码。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>显示此帮助后退出。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>显示版本后退出。</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>使用 &lt;language&gt; 语言：%1。</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>以 &lt;n&gt; 倍大小显示游戏窗口：1、1.5、2、3 或 4。</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>不使用游戏手柄：只用键盘和鼠标游玩。</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于作者</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>小荆棘角色扮演</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>关于游戏</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  单机版</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>简易角色扮演游戏</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ui::EditorPanel</name>
    <message>
        <source>Tile palette</source>
        <translation>图块调色板</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>指针下的图块</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>地图编辑模式</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>画在最上层</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>保存地图</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>画笔工具</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>填充工具</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>矩形工具</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>标记不可通行的格子</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>前往…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>前往格子</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>全图</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>显示世界全图</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>世界全图</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>点击某处即可前往</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>可通行</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>不可通行</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>草地</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>沙地</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>泥土</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>石板路</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>森林</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>深水</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>非地形图块</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2上的%1</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>地形画笔</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2，共 %3 格</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>选区：%1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>剪贴板中没有地图区域（地图文件格式的格子），未粘贴任何内容。</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>前往格子</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>列(&amp;C)（0 到 %1）：</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>行(&amp;R)（0 到 %1）：</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>登录游戏</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>你的昵称</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>角色选择</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Tiny Bramble RPG[*]</source>
        <translation>小荆棘角色扮演[*]</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>服务器时间</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>当前在线人数</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>双击退出游戏</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>出口：退出游戏</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>聊天消息</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>游戏画面</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于作者</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>设置 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>请在此输入聊天消息...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>地图编辑模式</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>视角倾斜</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 说: %2</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>制作人员</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>Vestry 大学 Quillon 设计</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>金币：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>捡到的金币：%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>游戏固定的操作，无法更改。</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / 叉</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / 圈</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / 方块</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / 三角</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>主页键</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>按下左摇杆</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>按下右摇杆</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>左肩键</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>右肩键</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>窗口缩放</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>游戏手柄</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>第二按键</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>手柄按键</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>按键与手柄按键</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>摇杆死区</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>请按一个键…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>请按手柄按键…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>未连接游戏手柄。</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>已连接的游戏手柄：%1。当前按下：%2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>请先连接游戏手柄，才能选择它的按键。</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 已经是“%2”的按键。要互换吗？</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>互换</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>保持原状</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 是“%2”唯一的按键：请先给它设置另一个按键。</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>%1 是游戏保留的按键，请选择其他按键。</translation>
    </message>
</context>
</TS>
