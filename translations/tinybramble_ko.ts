<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>왼쪽으로 걷기</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>위로 걷기</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>오른쪽으로 걷기</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>아래로 걷기</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>코인 놓기(누른 채 방향키)</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>코인 놓기(한 번 누르기)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>원래 크기(x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>실행 취소(맵 편집)</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>다시 실행(맵 편집)</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>맵 저장(맵 편집)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>브러시 도구(맵 편집)</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>채우기 도구(맵 편집)</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>사각형 도구(맵 편집)</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>통행 불가 칸 표시/숨기기(맵 편집)</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>칸으로 이동(맵 편집)</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>현재 위치에 그리기(맵 편집)</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>현재 위치의 타일 가져오기(맵 편집)</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>팔레트: 왼쪽 타일(맵 편집)</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>팔레트: 위쪽 타일(맵 편집)</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>팔레트: 오른쪽 타일(맵 편집)</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>팔레트: 아래쪽 타일(맵 편집)</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>지형 브러시(맵 편집)</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>선택 도구(맵 편집)</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>같은 타일 선택(맵 편집)</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>모두 선택(맵 편집)</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>선택 해제(맵 편집)</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>복사(맵 편집)</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>잘라내기(맵 편집)</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>붙여넣기(맵 편집)</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>선택한 칸 삭제(맵 편집)</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>스탬프 %1에 저장(맵 편집)</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>스탬프 %1 사용(맵 편집)</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>읽기 권한이 없습니다</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>쓰기 권한이 없습니다</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>읽는 중에 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>쓰는 중에 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>심볼릭 링크가 순환합니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>디스크 할당량을 모두 썼습니다</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>파일이 허용된 크기를 넘습니다</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>파일 시스템이 읽기 전용입니다</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>닉네임을 정해 주세요!</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>닉네임은 영문 기준 %1자까지 쓸 수 있습니다(한글·한자는 2자로 계산).</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>이미지 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>이미지 %1은(는) 게임이 읽을 수 있는 BMP 이미지가 아닙니다.</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>이미지 %1은(는) 일반 파일이 아닙니다(명명된 파이프, 장치 또는 소켓입니다).</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>이미지 %1을(를) 읽을 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>월드를 저장할 폴더가 없습니다: XDG_DATA_HOME과 HOME이 모두 설정되어 있지 않습니다. 빈 맵으로 시작하며, 맵을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>월드를 저장할 폴더 %1을(를) 사용할 수 없습니다(%2). 빈 맵으로 시작하며, 맵을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>맵 파일 %1은(는) 일반 파일이 아닙니다(명명된 파이프, 장치 또는 소켓입니다). 빈 맵으로 시작하며, 이 파일을 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>맵 파일 %1을(를) 읽을 수 없습니다(%2). 빈 맵으로 시작하며, 저장할 때 이 파일을 덮어쓰기 전에 먼저 묻습니다.</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>시작할 때 맵 파일 %1을(를) 읽지 못했으므로 지금 보이는 맵은 이 파일에서 온 것이 아닙니다. 이 맵으로 덮어쓸까요?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>다른 프로그램이 맵 파일 %1을(를) 바꾸어 다시 읽었습니다.</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>다른 프로그램이 맵 파일 %1을(를) 바꾸었습니다. 다시 읽고 저장하지 않은 변경 사항을 버릴까요, 아니면 변경 사항을 유지할까요?</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>다시 읽기</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>변경 사항 유지</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>게임이 읽은 뒤에 다른 프로그램이 맵 파일 %1을(를) 바꾸었습니다. 이 맵으로 덮어쓸까요?</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>맵을 저장했습니다!</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1은(는) 일반 파일이 아닙니다(명명된 파이프, 장치 또는 소켓입니다).</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1은(는) 폴더입니다.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>맵을 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>맵에 저장하지 않은 변경 사항이 있습니다. 나가기 전에 저장할까요?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>저장 데이터 %1은(는) 더 새로운 버전의 게임이 만든 것입니다. 그대로 두며, 이 게임은 처음부터 시작하고 진행 상황을 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>그 자리에 명명된 파이프, 장치 또는 소켓이 있습니다</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>그 자리에 폴더가 있습니다</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>중간에 잘려 있습니다</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>이전 버전의 것입니다</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>너무 큽니다</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>이 게임의 저장 데이터가 아닙니다</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>%1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>저장 데이터 %1을(를) 읽을 수 없습니다(%2). %3 처음부터 시작합니다.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>이미 실행 중인 다른 게임이 저장 데이터 %1을(를) 쓰고 있습니다. 이 게임은 저장하지 않고 플레이합니다.</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>이 닉네임으로 처음부터 시작할까요? 있던 위치, 모은 코인, 놓아 둔 물건이 모두 사라집니다.</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>처음부터 시작</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>진행 상황을 저장하지 못했습니다: %1: %2.</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>지난번 게임이 끝날 때 맵에 저장하지 않은 그림이 있었습니다(%1, %2에 백업됨). 복원할까요? 그때처럼 저장하지 않은 상태로 표시됩니다.</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>그 뒤로 맵 파일이 바뀌었습니다(다른 프로그램이 썼습니다): 복원하면 바뀐 맵 위에 이 칸들을 그립니다.</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>저장하지 않은 그림을 완전히 버릴까요? 나중에 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>남겨 두기</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>%1에 백업된 저장하지 않은 그림을 읽을 수 없습니다: 온전한 백업이 아닙니다. %2 아무것도 복원하지 않았습니다.</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>게임이 갑자기 끝날 때를 대비해 저장하지 않은 그림을 백업할 수 없습니다: %1: %2. 남겨 두려면 맵을 저장하세요.</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>그림 백업 %1을(를) 지울 수 없습니다: %2. 다음에 시작할 때 다시 묻습니다.</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1은(는) 다른 사용자도 바꿀 수 있으므로 게임이 그곳에 아무것도 쓰지 않습니다</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>저장 데이터 %1을(를) 읽을 수 없고(%2) 따로 보관할 수도 없었습니다. 덮어쓰지 않도록 그대로 두며, 이 게임은 처음부터 시작하고 진행 상황을 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>%1에 진행 상황을 저장할 수 없습니다: %2. 이 게임은 저장하지 않고 플레이합니다.</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>%1에 백업된 저장하지 않은 그림을 읽을 수 없습니다: 온전한 백업이 아니며 따로 보관할 수도 없었습니다. 그대로 둡니다: 아무것도 복원하지 않았고, 이 게임은 저장하지 않은 그림을 백업하지 않습니다.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>이미 실행 중인 다른 게임이 이 맵의 저장하지 않은 그림을 %1에 백업하고 있습니다. 이 게임은 따로 백업하지 않습니다: 그림을 남기려면 맵을 저장하세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n칸</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>맵 편집 스탬프 파일 %1을(를) 읽을 수 없습니다. %2 스탬프는 비어 있는 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>맵 편집 스탬프를 다음 게임에 보관할 수 없습니다: %1: %2.</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>다른 프로그램이 잠그고 있습니다</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>설정을 다음 게임에 보관할 수 없습니다: %1: %2. 설정은 이 게임이 끝날 때까지만 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>타이니 브램블 RPG: 400 x 400 칸 맵에서 혼자 즐기는 롤플레잉 게임, 맵 에디터 내장.
images/와 map/이 있는 폴더에서 시작하면 그 맵으로 플레이하고, 아니면 맵을 사용자의 데이터 폴더
(tinybramble/map/mapdata.map)에 보관합니다. TINYBRAMBLE_EDIT_CODE로 에디터의 접근 코드를
정합니다.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>&lt;language&gt; 언어로 표시합니다: %1.</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>게임 창을 &lt;n&gt;배 크기로 보여 줍니다: 1, 1.5, 2, 3, 4.</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>게임패드를 쓰지 않습니다: 키보드와 마우스로만 플레이합니다.</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>제작자 정보</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>타이니 브램블 RPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>게임 정보</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  1인용</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>제작자</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>간단한 롤플레잉 게임</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ui::EditorPanel</name>
    <message>
        <source>Tile palette</source>
        <translation>타일 팔레트</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>커서 아래의 타일</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>맵 편집 모드</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>맨 위에 그리기</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>맵 저장</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>브러시 도구</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>채우기 도구</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>사각형 도구</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>통행 불가 칸 표시</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>이동…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>칸으로 이동</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>전체 지도</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>월드 전체 지도 보기</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>월드 전체 지도</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>클릭한 곳으로 이동</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>통행 가능</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>통행 불가</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>풀밭</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>모래</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>흙</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>돌길</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>숲</translation>
    </message>
    <message>
        <source>water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>깊은 물</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>지형 없음</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 위의 %1</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>지형</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>지형 브러시</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2, %3칸</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>선택 없음</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>선택 영역: %1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>클립보드 내용이 맵 영역(맵 파일 형식의 칸)이 아닙니다. 아무것도 붙여넣지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>칸으로 이동</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>열(&amp;C)(0~%1):</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>행(&amp;R)(0~%1):</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>닉네임</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>캐릭터</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>로그인 중</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>처음부터 시작</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>이어하기</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>새 게임</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Tiny Bramble RPG[*]</source>
        <translation>타이니 브램블 RPG[*]</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>서버 시간</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>현재 접속자 수</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>더블클릭하면 게임을 종료합니다</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>출구: 게임 종료</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>채팅 메시지</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>게임 화면</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>설정 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>여기에 채팅을 입력하세요...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>맵 편집 모드</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>시점 기울이기</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>제작진</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>디자인: Vestry 대학교 Quillon</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>코인: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>주운 코인: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>게임 고유의 동작이라 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / 엑스</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / 동그라미</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / 네모</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / 세모</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>홈 버튼</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>L스틱 누르기</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>R스틱 누르기</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>L 버튼</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>R 버튼</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>창 배율</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>보조 키</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>패드 버튼</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>키와 패드 버튼</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>스틱 데드존</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>키를 누르세요…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>버튼을 누르세요…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>연결된 게임패드가 없습니다.</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>연결된 게임패드: %1. 누르고 있는 버튼: %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>버튼을 고르려면 게임패드를 연결하세요.</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1은(는) 이미 “%2”에 지정되어 있습니다. 서로 바꿀까요?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>그대로 두기</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1은(는) “%2”의 유일한 키입니다: 먼저 다른 키를 지정하세요.</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>%1은(는) 게임 전용 키입니다. 다른 키를 고르세요.</translation>
    </message>
</context>
</TS>
