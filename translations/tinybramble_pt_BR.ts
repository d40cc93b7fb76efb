<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>Andar para a esquerda</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>Andar para cima</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Andar para a direita</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>Andar para baixo</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>Colocar uma moeda (segurar e escolher a direção)</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>Colocar uma moeda (um toque)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>Tamanho real (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>Desfazer (editor)</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>Refazer (editor)</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>Salvar o mapa (editor)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Bate-papo</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>Ferramenta pincel (editor)</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>Ferramenta de preenchimento (editor)</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>Ferramenta retângulo (editor)</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>Mostrar ou ocultar células bloqueadas (editor)</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>Ir para uma célula (editor)</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>Pintar onde o jogador está (editor)</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>Pegar o tile onde o jogador está (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>Paleta: o tile à esquerda (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>Paleta: o tile acima (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>Paleta: o tile à direita (editor)</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>Paleta: o tile abaixo (editor)</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>Pincel de terreno (editor)</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>Ferramenta seleção (editor)</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>Selecionar o mesmo bloco (editor)</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>Selecionar tudo (editor)</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>Não selecionar nada (editor)</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>Copiar (editor)</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>Recortar (editor)</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>Colar (editor)</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>Apagar as casas selecionadas (editor)</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>Guardar o carimbo %1 (editor)</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>Usar o carimbo %1 (editor)</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>sem permissão de leitura</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>sem permissão de escrita</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>erro de leitura</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>os links simbólicos formam um laço</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>o arquivo passaria do tamanho permitido</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>Escolha um apelido.</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>O apelido pode ter no máximo %1 letras (caracteres chineses contam em dobro).</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>A imagem %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>A imagem %1 não é uma imagem BMP que o jogo consiga ler.</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>A imagem %1 não é um arquivo (no lugar dela há um pipe nomeado, um dispositivo ou um socket).</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>Não é possível ler a imagem %1 (%2).</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>Não há pasta para o seu mundo: nem XDG_DATA_HOME nem HOME estão definidos. O jogo começa com um mapa em branco, e não será possível salvá-lo.</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>A pasta do seu mundo, %1, não pode ser usada (%2). O jogo começa com um mapa em branco, e não será possível salvá-lo.</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>O arquivo de mapa %1 não é um arquivo comum (no lugar dele há um pipe nomeado, um dispositivo ou um socket). O jogo começa com um mapa em branco e nunca o sobrescreve.</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>Não é possível ler o arquivo de mapa %1 (%2). O jogo começa com um mapa em branco e pergunta antes de sobrescrever esse arquivo ao salvar.</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>Não foi possível ler o arquivo de mapa %1 na inicialização, então o mapa que você vê não veio dele. Substituí-lo por este mapa?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>O arquivo de mapa %1 foi alterado por outro programa; o jogo o leu novamente.</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>O arquivo de mapa %1 foi alterado por outro programa. Lê-lo novamente e perder as alterações não salvas, ou manter suas alterações?</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>Ler novamente</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Manter minhas alterações</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>O arquivo de mapa %1 foi alterado por outro programa desde que o jogo o leu. Substituí-lo por este mapa?</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>Mapa salvo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 não é um arquivo comum (no lugar dele há um pipe nomeado, um dispositivo ou um socket).</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>Não foi possível salvar o mapa.</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>O mapa tem alterações não salvas. Salvá-las antes de sair?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>Seu progresso %1 foi salvo por uma versão mais nova do jogo. Ele fica como está; este jogo começa do zero e não salva seu progresso.</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>no lugar dele há um pipe nomeado, um dispositivo ou um socket</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>no lugar dele há uma pasta</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>é de uma versão mais antiga</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>não é um progresso salvo por este jogo</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>O arquivo foi guardado como %1.</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>Não é possível ler seu progresso %1 (%2). %3 Você começa do zero.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>Outra cópia do jogo está salvando seu progresso %1 agora. Esta cópia joga sem salvá-lo.</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>Recomeçar do zero o jogo deste apelido? Sua posição, suas moedas e os objetos como você os deixou serão perdidos.</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>Não foi possível salvar seu progresso: %1: %2.</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>Da última vez, o jogo terminou com alterações não salvas no mapa (%1, guardadas em %2). Recuperá-las? Elas aparecerão como não salvas, como estavam.</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>O arquivo de mapa mudou desde então (outro programa o gravou): recuperar as alterações pinta essas células sobre o mapa alterado.</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>Descartar de vez as alterações não salvas? Depois não será possível recuperá-las.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>Não é possível ler as alterações não salvas guardadas em %1: o arquivo está incompleto. %2 Nada foi recuperado.</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>Não é possível guardar as alterações não salvas caso o jogo feche: %1: %2. Salve o mapa para mantê-las.</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>Não é possível remover as alterações guardadas em %1: %2. Elas serão oferecidas de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1 não é só seu: outro usuário pode alterá-lo, então o jogo não escreve nada ali</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>Não é possível ler seu progresso %1 (%2), e ele não pôde ser posto de lado. Ele fica como está: este jogo começa do zero e não salva seu progresso, para não escrever por cima dele.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>Não é possível salvar seu progresso em %1: %2. Este jogo continua sem salvá-lo.</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>Não é possível ler as alterações não salvas guardadas em %1: o arquivo está incompleto e não pôde ser posto de lado. Ele fica como está: nada foi recuperado, e este jogo não guarda alterações não salvas ao lado do mapa.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>Outra cópia do jogo está guardando as alterações não salvas deste mapa em %1. Esta não guarda as suas: salve o mapa para manter suas alterações.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n célula</numerusform>
            <numerusform>%n células</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>Os carimbos do editor em %1 não podem ser lidos. %2 Os carimbos começam vazios.</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>Os carimbos do editor não podem ser guardados para partidas futuras: %1: %2.</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>outro programa mantém a trava dele</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>Suas opções não podem ser guardadas para partidas futuras: %1: %2. Elas valem até o fim do jogo.</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>Tiny Bramble RPG: um RPG para um jogador num mapa de 400 x 400 células, com editor de mapas.
Iniciado a partir de uma pasta com images/ e map/, joga esse mapa; senão o mapa fica na pasta de
dados do usuário (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE define o código de acesso
do editor.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>Fala o idioma &lt;language&gt;: %1.</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>Mostra a janela do jogo a &lt;n&gt; vezes o seu tamanho: 1, 1.5, 2, 3 ou 4.</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>Deixa os controles de lado: joga-se só com o teclado e o mouse.</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>Tiny Bramble RPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Sobre o jogo</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  Um jogador</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>Um RPG simples</translation>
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
        <translation>Paleta de tiles</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>Tile sob o ponteiro</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Editor de mapas</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>Por cima</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>Salvar mapa</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Ferramenta pincel</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>Ferramenta de preenchimento</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Ferramenta retângulo</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>Marcar células bloqueadas</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Ir para…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>Ir para uma célula</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>Mostrar a visão geral do mundo</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>Visão geral do mundo</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>Clique em um lugar para ir até lá</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Passável</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>grama</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>areia</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>terra</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>paralelepípedos</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>floresta</translation>
    </message>
    <message>
        <source>water</source>
        <translation>água</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>água funda</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>Sem terreno</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>Pincel de terreno</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2, %3 casas</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>Seleção: %1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>A área de transferência não contém uma região do mapa (casas como o arquivo do mapa as escreve): nada foi colado.</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>Ir para uma célula</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>&amp;Coluna (0 a %1):</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>&amp;Linha (0 a %1):</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personagem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Tiny Bramble RPG[*]</source>
        <translation>Tiny Bramble RPG[*]</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Hora do servidor</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>Jogadores online</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>Clique duas vezes para sair do jogo</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>Saída: sair do jogo</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Mensagem de bate-papo</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>Tela do jogo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Opções (Ctrl+,)</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>Digite aqui uma mensagem de bate-papo...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Editor de mapas</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>Inclinar a visão</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 diz: %2</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>Desenvolvido por Quillon, Universidade Vestry</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n moeda</numerusform>
            <numerusform>%n moedas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>%n moeda coletada</numerusform>
            <numerusform>%n moedas coletadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>Próprio do jogo: não pode ser alterado.</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / Xis</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / Bola</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / Quadrado</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / Triângulo</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Botão Guia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Clique do analógico esquerdo</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Clique do analógico direito</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Botão superior esquerdo</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Botão superior direito</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Segunda tecla</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Botão do controle</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>Teclas e botões do controle</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Zona morta do analógico</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Pressione um botão…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>Nenhum controle conectado.</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>Controles conectados: %1. Botões pressionados: %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>Conecte um controle para escolher o botão.</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 já está em uso por “%2”. Trocar os dois?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>Deixar como está</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 é a única tecla de “%2”: atribua primeiro outra tecla a essa ação.</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>O jogo reserva %1 para si: escolha outra.</translation>
    </message>
</context>
</TS>
