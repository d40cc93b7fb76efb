<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>左へ歩く</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>上へ歩く</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>右へ歩く</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>下へ歩く</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>コインを置く（長押し＋方向）</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>コインを置く（押すだけ）</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>等倍 (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>元に戻す（マップ編集）</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>やり直し（マップ編集）</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>マップを保存（マップ編集）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>ブラシツール（マップ編集）</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>塗りつぶしツール（マップ編集）</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>四角形ツール（マップ編集）</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>通行不可マスの表示切替（マップ編集）</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>マスへ移動（マップ編集）</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>足元に描く（マップ編集）</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>足元のタイルを取得（マップ編集）</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>パレット：左のタイル（マップ編集）</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>パレット：上のタイル（マップ編集）</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>パレット：右のタイル（マップ編集）</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>パレット：下のタイル（マップ編集）</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>地形ブラシ（マップ編集）</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>選択ツール（マップ編集）</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>同じタイルを選択（マップ編集）</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>すべて選択（マップ編集）</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>選択を解除（マップ編集）</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>コピー（マップ編集）</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>切り取り（マップ編集）</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>貼り付け（マップ編集）</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>選択したマスを削除（マップ編集）</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>スタンプ %1 に保存（マップ編集）</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>スタンプ %1 を使う（マップ編集）</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>読み取り権限がありません</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>書き込み権限がありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>書き込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>シンボリックリンクがループしています</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスククォータを使い切りました</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>ファイルサイズが上限を超えます</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムが読み取り専用です</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>名前を決めてください！</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>名前は半角 %1 文字までです（全角文字は2文字分）。</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>画像 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>画像 %1 はゲームが読み込める BMP 画像ではありません。</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>画像 %1 は通常のファイルではありません（名前付きパイプ、デバイス、ソケットのいずれかです）。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>画像 %1 を読み込めません（%2）。</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>ワールドの保存先フォルダーがありません：XDG_DATA_HOME も HOME も設定されていません。空のマップで始めますが、保存はできません。</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>ワールドの保存先フォルダー %1 を使えません（%2）。空のマップで始めますが、保存はできません。</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>マップファイル %1 は通常のファイルではありません（名前付きパイプ、デバイス、ソケットのいずれかです）。空のマップで始め、このファイルには上書きしません。</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>マップファイル %1 を読み込めません（%2）。空のマップで始めます。保存時にこのファイルを上書きする前に確認します。</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>起動時にマップファイル %1 を読み込めなかったため、今のマップはこのファイルのものではありません。今のマップで上書きしますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>マップファイル %1 が他のプログラムによって変更されたため、読み込み直しました。</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>マップファイル %1 が他のプログラムによって変更されました。読み込み直して未保存の変更を破棄しますか？それとも変更を残しますか？</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>読み込み直す</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>変更を残す</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>マップファイル %1 は、ゲームが読み込んだ後に他のプログラムによって変更されました。今のマップで上書きしますか？</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>マップを保存しました！</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 は通常のファイルではありません（名前付きパイプ、デバイス、ソケットのいずれかです）。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 はフォルダーです。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>マップを保存できませんでした！</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>マップに未保存の変更があります。終了する前に保存しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>セーブデータ %1 は新しいバージョンのゲームで作られたものです。そのまま残しますが、このゲームは最初から始まり、セーブもされません。</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>そこには名前付きパイプ、デバイス、ソケットのいずれかがあります</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>そこにはフォルダーがあります</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>古いバージョンのものです</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>このゲームのセーブデータではありません</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>%1 として残しました。</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>セーブデータ %1 を読み込めません（%2）。%3最初から始めます。</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>別に起動しているゲームがセーブデータ %1 を使用中です。こちらはセーブせずにプレイします。</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>この名前で最初から始めますか？今いる場所、持っているコイン、置いたままの物はすべて失われます。</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>最初から始める</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>セーブできませんでした：%1：%2。</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>前回の終了時、マップに未保存の描き込みがありました（%1、%2 にバックアップ）。復元しますか？復元すると、当時と同じく未保存の状態で表示されます。</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>その後マップファイルが変更されています（他のプログラムが書き込みました）：復元すると、変更後のマップの上にこれらのマスが描かれます。</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>復元する</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>破棄する</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>未保存の描き込みを完全に破棄しますか？後から復元することはできません。</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>%1 にバックアップされた未保存の描き込みを読み込めません：完全なバックアップではありません。%2何も復元されませんでした。</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>万一の終了に備えた未保存の描き込みのバックアップができません：%1：%2。残すにはマップを保存してください。</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>描き込みのバックアップ %1 を削除できません：%2。次回の起動時にもう一度確認します。</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1 はほかのユーザーも変更できるため、ゲームはそこに何も書き込みません</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>セーブデータ %1 を読み込めません（%2）。退避することもできませんでした。上書きしないようそのまま残し、このゲームは最初から始まり、セーブもされません。</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>%1 にセーブできません：%2。このゲームはセーブせずにプレイします。</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>%1 にバックアップされた未保存の描き込みを読み込めません：完全なバックアップではなく、退避することもできませんでした。そのまま残します：何も復元されず、このゲームでは未保存の描き込みをバックアップしません。</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>別に起動しているゲームがこのマップの未保存の描き込みを %1 にバックアップしています。こちらはバックアップしません：描き込みを残すにはマップを保存してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n マス</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>マップ編集のスタンプファイル %1 を読み込めません。%2スタンプは空の状態から始まります。</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>マップ編集のスタンプを次のゲームに残せません：%1：%2。</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>別のプログラムがロックしています</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>設定を次のゲームに残せません：%1：%2。設定はこのゲームの間だけ有効です。</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>タイニーブランブルRPG：400 × 400 マスのマップで遊ぶ一人用ロールプレイングゲーム。マップエディター内蔵。
images/ と map/ のあるフォルダーから起動するとそのマップで遊び、それ以外はマップをユーザーの
データフォルダー（tinybramble/map/mapdata.map）に保存します。TINYBRAMBLE_EDIT_CODE でエディターの
アクセスコードを設定します。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>&lt;language&gt; の言語で表示します：%1。</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>ゲームのウィンドウを &lt;n&gt; 倍の大きさで表示します：1、1.5、2、3、4。</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>ゲームパッドを使いません：キーボードとマウスだけで遊びます。</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>作者情報</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>タイニーブランブルRPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>ゲームについて</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  一人用</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>項目</translation>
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
        <translation>説明</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>シンプルなロールプレイングゲーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::EditorPanel</name>
    <message>
        <source>Tile palette</source>
        <translation>タイルパレット</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>カーソル下のタイル</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>マップ編集モード</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>最上層に描く</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>マップ保存</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>ブラシツール</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>塗りつぶしツール</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>四角形ツール</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>通行不可マスをマーク</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>移動…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>マスへ移動</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>全体図</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>ワールド全体図を表示</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>ワールド全体図</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>クリックした場所へ移動</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>通行可</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>通行不可</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>草地</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>砂地</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>土</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>石畳</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>森</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>深い水</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>地形なし</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2の上の%1</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>地形ブラシ</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2、%3 マス</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>選択範囲：%1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>クリップボードにマップの領域（マップファイル形式のマス）がありません。何も貼り付けませんでした。</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>マスへ移動</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>列(&amp;C)（0～%1）：</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>行(&amp;R)（0～%1）：</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>ログイン中</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>最初から始める</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>つづきから</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>はじめから</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Tiny Bramble RPG[*]</source>
        <translation>タイニーブランブルRPG[*]</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>サーバー時刻</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>オンライン人数</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>ダブルクリックで終了</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>出口：ゲームを終了</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>チャットメッセージ</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>ゲーム画面</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>作者情報</translation>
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
        <source>Type a chat message here...</source>
        <translation>ここにチャットを入力...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>マップ編集モード</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>視点を傾ける</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1「%2」</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>デザイン：Vestry 大学 Quillon</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>コイン：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>拾ったコイン：%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>ゲーム固有の操作のため、変更できません。</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / バツ</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / マル</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / シカク</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / サンカク</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ホームボタン</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>左スティック押込</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>右スティック押込</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Lボタン</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Rボタン</translation>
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
        <translation>言語</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>第2キー</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>パッドボタン</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>キーとパッドボタン</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>キーを押して…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>ボタンを押して…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>ゲームパッドが接続されていません。</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>接続中のゲームパッド：%1。入力中：%2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>ボタンを選ぶには、ゲームパッドを接続してください。</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 はすでに「%2」に割り当てられています。入れ替えますか？</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替える</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>そのままにする</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 は「%2」の唯一のキーです。先に別のキーを割り当ててください。</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>%1 はゲーム専用のキーです。別のキーを選んでください。</translation>
    </message>
</context>
</TS>
