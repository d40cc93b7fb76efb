<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>放金幣（按住，再按方向）</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>原始大小 (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>離開全螢幕</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>復原（編輯器）</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>重做（編輯器）</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>儲存地圖（編輯器）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>放金幣（按一下）</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>筆刷工具（地圖編輯）</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>填滿工具（地圖編輯）</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>矩形工具（地圖編輯）</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>顯示或隱藏無法通過的格子（地圖編輯）</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>前往格子（地圖編輯）</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>在玩家所在處繪製（地圖編輯）</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>取用玩家所在處的圖塊（地圖編輯）</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>調色盤：左邊的圖塊（地圖編輯）</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>調色盤：上面的圖塊（地圖編輯）</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>調色盤：右邊的圖塊（地圖編輯）</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>調色盤：下面的圖塊（地圖編輯）</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>地形筆刷（編輯器）</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>選取工具（地圖編輯）</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>選取相同圖塊（地圖編輯）</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>全選（地圖編輯）</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>取消選取（地圖編輯）</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>複製（地圖編輯）</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>剪下（地圖編輯）</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>貼上（地圖編輯）</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>刪除選取的格子（地圖編輯）</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>保存為印章 %1（地圖編輯）</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>取用印章 %1（地圖編輯）</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>沒有讀取的權限</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>沒有寫入的權限</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>那是一個資料夾</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>讀取時發生錯誤</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>寫入時發生錯誤</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>符號連結形成迴圈</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁碟配額已用完</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>檔案超過允許的大小</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>檔案系統是唯讀的</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>所在的資料夾不存在</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>請自己取一個的暱稱啦!</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>暱稱最多只能有%1個字元喔!</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>找不到圖檔 %1。</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>圖檔 %1 不是遊戲能讀的 BMP 圖片。</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>圖檔 %1 不是一般檔案（那裡是具名管道、裝置或通訊端）。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>圖檔 %1 無法讀取（%2）。</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>地圖檔 %1 無法讀取（%2）。遊戲以空白地圖開始；儲存地圖前會先詢問是否覆蓋它。</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>地圖檔 %1 在開始時無法讀取，目前的地圖不是從它來的。要用目前的地圖覆蓋它嗎?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>儲存檔案完成!</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>檔案無法寫入!</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>地圖已修改，尚未儲存。要先儲存再離開嗎?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>找不到存放你的世界的資料夾：XDG_DATA_HOME 和 HOME 都沒有設定。遊戲以空白地圖開始，地圖將無法儲存。</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>存放你的世界的資料夾 %1 無法使用（%2）。遊戲以空白地圖開始，地圖將無法儲存。</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>地圖檔 %1 不是一般檔案（那裡是具名管道、裝置或通訊端）。遊戲以空白地圖開始，也不會覆蓋它。</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>地圖檔 %1 已被其他程式修改，遊戲已重新讀取。</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>地圖檔 %1 已被其他程式修改。要重新讀取它並放棄尚未儲存的修改，還是保留你的修改?</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>重新讀取</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>保留我的修改</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>地圖檔 %1 在遊戲讀取之後已被其他程式修改。要用目前的地圖覆蓋它嗎?</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 不是一般檔案（那裡是具名管道、裝置或通訊端）。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一個資料夾。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>你的進度 %1 是較新版本的遊戲保存的。它將維持原狀；這個遊戲會重新開始，並且不保存你的進度。</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>那裡是具名管道、裝置或通訊端</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>那裡是一個資料夾</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>它不完整</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>它是較舊的版本</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>它太大了</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>它不是這個遊戲寫的進度</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>它已保留為 %1。</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>無法讀取你的進度 %1（%2）。%3你將重新開始。</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>另一個遊戲正在保存你的進度 %1。這個遊戲不會保存進度。</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>無法保存你的進度：%1：%2。</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>要讓這個暱稱重新開始嗎？你所在的位置、你的金幣和你留下的物品都會消失。</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>上次遊戲結束時，地圖上有尚未儲存的繪製（%1，保存在 %2）。要找回來嗎？找回後會像當時一樣顯示為尚未儲存。</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>地圖檔案之後已經改變（另一個程式寫入了它）：找回的繪製會畫在改變後的地圖上。</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>找回</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>丟棄</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>要永久丟棄尚未儲存的繪製嗎？之後就無法再找回。</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>保存在 %1 的未儲存繪製無法讀取：它不是完整的保存檔。%2 沒有找回任何東西。</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>無法保存尚未儲存的繪製以防遊戲意外結束：%1：%2。請儲存地圖以保留它。</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>保存的繪製 %1 無法刪除：%2。下次啟動時會再次詢問是否找回。</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1 不只屬於你：其他使用者可以更改它，所以遊戲不在那裡寫入任何東西</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>無法讀取你的進度 %1（%2），也無法把它移到一旁。它維持原狀：這個遊戲重新開始，不保存你的進度，以免覆寫它。</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>無法在 %1 保存你的進度：%2。這個遊戲不會保存進度。</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>無法讀取保存在 %1 的未儲存繪製：它不是完整的保存繪製，也無法把它移到一旁。它維持原狀：沒有復原任何東西，這個遊戲也不會在地圖旁保存未儲存的繪製。</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>另一個遊戲正在 %1 保存這張地圖的未儲存繪製。這個遊戲不會保存自己的繪製：請儲存地圖以保留你的繪製。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n 格</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>地圖編輯的印章檔 %1 無法讀取。%2 印章從空的開始。</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>地圖編輯的印章無法保留到以後的遊戲：%1：%2。</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>另一個程式持有它的鎖</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>你的設定無法保留到以後的遊戲：%1：%2。設定只在這次遊戲中有效。</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>小荊棘角色扮演：在 400 x 400 格地圖上的單機角色扮演遊戲，內建地圖編輯器。
從含有 images/ 和 map/ 的資料夾啟動時，玩那份地圖；否則地圖保存在使用者的資料夾
（tinybramble/map/mapdata.map）。TINYBRAMBLE_EDIT_CODE 設定編輯器的通關密語。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>顯示這份說明後結束。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>顯示版本後結束。</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>使用 &lt;language&gt; 語言：%1。</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>以 &lt;n&gt; 倍大小顯示遊戲視窗：1、1.5、2、3 或 4。</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>不使用遊戲手把：只用鍵盤和滑鼠遊玩。</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>關於作者</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  單機版</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>簡易角色版演遊戲製作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>Tiny Bramble RPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>關於遊戲</translation>
    </message>
</context>
<context>
    <name>ui::EditorPanel</name>
    <message>
        <source>Tile palette</source>
        <translation>圖塊盤</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>指標下的圖塊</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>地圖編輯模式</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>繪在最上層</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>儲存地圖</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>筆刷工具</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填滿</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>填滿工具</translation>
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
        <translation>標記</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>標記無法通過的格子</translation>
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
        <translation>全圖</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>顯示世界全圖</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>世界全圖</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>點一下某處即可前往</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>可通過</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>無法通過</translation>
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
        <translation>不屬於地形</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上的%1</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>地形筆刷</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2，共 %3 格</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>沒有選取</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>選取範圍：%1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>剪貼簿裡不是地圖的區域（地圖檔格式的格子），沒有貼上任何東西。</translation>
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
        <translation>欄(&amp;C)（0 到 %1）：</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>列(&amp;R)（0 到 %1）：</translation>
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
        <translation>登入遊戲</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>您的暱稱</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>角色選擇</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續遊戲</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>登入中</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Tiny Bramble RPG[*]</source>
        <translation>MyBrambleProject - [單機版][*]</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>伺服器時間</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>目前線上人數</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>滑鼠按兩下</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>離開遊戲</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於作者</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>請在此輸入聊天訊息...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>地圖編輯模式</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>視角傾斜</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 說: %2</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>Vestry大學 Quillon 設計</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>設定 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>製作群</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>聊天訊息</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>遊戲畫面</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>出口：離開遊戲</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>金幣：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>撿到的金幣：%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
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
        <translation>X / 方塊</translation>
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
        <translation>首頁鍵</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>按下左搖桿</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>按下右搖桿</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>左肩鍵</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>右肩鍵</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>遊戲控制器</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>第二個按鍵</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>控制器按鈕</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>搖桿死區</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>恢復預設值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>請按一個鍵…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>請按一個按鈕…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>沒有連接遊戲控制器。</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>已連接的遊戲控制器：%1。目前按下：%2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 已經是「%2」的按鍵。要互換嗎?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>互換</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>保持原狀</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 是「%2」唯一的按鍵：請先給它另一個按鍵。</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>%1 是遊戲保留的按鍵，請選擇其他按鍵。</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>請先連接遊戲控制器，才能選擇它的按鈕。</translation>
    </message>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>遊戲本身的動作，無法變更。</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>按鍵與手把按鈕</translation>
    </message>
</context>
</TS>
