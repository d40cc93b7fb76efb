<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Actions</name>
    <message>
        <source>Walk left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Walk up</source>
        <translation>Aller en haut</translation>
    </message>
    <message>
        <source>Walk right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Walk down</source>
        <translation>Aller en bas</translation>
    </message>
    <message>
        <source>Put a coin (hold, then a direction)</source>
        <translation>Poser une pièce (maintenir, puis une direction)</translation>
    </message>
    <message>
        <source>Put a coin (one press)</source>
        <translation>Poser une pièce (appui simple)</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Actual size (x1)</source>
        <translation>Taille réelle (x1)</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Undo (editor)</source>
        <translation>Annuler (éditeur)</translation>
    </message>
    <message>
        <source>Redo (editor)</source>
        <translation>Rétablir (éditeur)</translation>
    </message>
    <message>
        <source>Save the map (editor)</source>
        <translation>Enregistrer la carte (éditeur)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Brush tool (editor)</source>
        <translation>Outil pinceau (éditeur)</translation>
    </message>
    <message>
        <source>Fill tool (editor)</source>
        <translation>Outil de remplissage (éditeur)</translation>
    </message>
    <message>
        <source>Rectangle tool (editor)</source>
        <translation>Outil rectangle (éditeur)</translation>
    </message>
    <message>
        <source>Show or hide blocked cells (editor)</source>
        <translation>Afficher ou masquer les cases bloquées (éditeur)</translation>
    </message>
    <message>
        <source>Go to a cell (editor)</source>
        <translation>Aller à une case (éditeur)</translation>
    </message>
    <message>
        <source>Paint where the player stands (editor)</source>
        <translation>Peindre sous le joueur (éditeur)</translation>
    </message>
    <message>
        <source>Pick the tile where the player stands (editor)</source>
        <translation>Prendre la tuile sous le joueur (éditeur)</translation>
    </message>
    <message>
        <source>Palette: the tile to the left (editor)</source>
        <translation>Palette&#xa0;: la tuile de gauche (éditeur)</translation>
    </message>
    <message>
        <source>Palette: the tile above (editor)</source>
        <translation>Palette&#xa0;: la tuile du dessus (éditeur)</translation>
    </message>
    <message>
        <source>Palette: the tile to the right (editor)</source>
        <translation>Palette&#xa0;: la tuile de droite (éditeur)</translation>
    </message>
    <message>
        <source>Palette: the tile below (editor)</source>
        <translation>Palette&#xa0;: la tuile du dessous (éditeur)</translation>
    </message>
    <message>
        <source>Terrain brush (editor)</source>
        <translation>Pinceau de terrain (éditeur)</translation>
    </message>
    <message>
        <source>Select tool (editor)</source>
        <translation>Outil sélection (éditeur)</translation>
    </message>
    <message>
        <source>Select same tile (editor)</source>
        <translation>Sélectionner la même tuile (éditeur)</translation>
    </message>
    <message>
        <source>Select all (editor)</source>
        <translation>Tout sélectionner (éditeur)</translation>
    </message>
    <message>
        <source>Select nothing (editor)</source>
        <translation>Ne rien sélectionner (éditeur)</translation>
    </message>
    <message>
        <source>Copy (editor)</source>
        <translation>Copier (éditeur)</translation>
    </message>
    <message>
        <source>Cut (editor)</source>
        <translation>Couper (éditeur)</translation>
    </message>
    <message>
        <source>Paste (editor)</source>
        <translation>Coller (éditeur)</translation>
    </message>
    <message>
        <source>Delete the selected cells (editor)</source>
        <translation>Effacer les cases sélectionnées (éditeur)</translation>
    </message>
    <message>
        <source>Keep stamp %1 (editor)</source>
        <translation>Garder le tampon %1 (éditeur)</translation>
    </message>
    <message>
        <source>Take stamp %1 (editor)</source>
        <translation>Reprendre le tampon %1 (éditeur)</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>no permission to read it</source>
        <translation>pas d’autorisation de lecture</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>pas d’autorisation d’écriture</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>its folder is not there</source>
        <translation>son dossier est introuvable</translation>
    </message>
    <message>
        <source>an error while reading</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>an error while writing</source>
        <translation>erreur d’écriture</translation>
    </message>
    <message>
        <source>the symbolic links form a loop</source>
        <translation>les liens symboliques forment une boucle</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than the limit allows</source>
        <translation>le fichier dépasserait la taille autorisée</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Please choose a nickname.</source>
        <translation>Veuillez choisir un pseudo.</translation>
    </message>
    <message>
        <source>A nickname can be at most %1 letters long (Chinese characters count twice).</source>
        <translation>Un pseudo ne peut pas dépasser %1 lettres (les caractères chinois comptent double).</translation>
    </message>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>L’image %1 est introuvable.</translation>
    </message>
    <message>
        <source>The picture %1 is not a BMP picture the game can read.</source>
        <translation>L’image %1 n’est pas une image BMP lisible par le jeu.</translation>
    </message>
    <message>
        <source>The picture %1 is not a file (a named pipe, a device or a socket stands there).</source>
        <translation>L’image %1 n’est pas un fichier (à sa place se trouve un tube nommé, un périphérique ou un socket).</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read (%2).</source>
        <translation>Impossible de lire l’image %1 (%2).</translation>
    </message>
    <message>
        <source>There is no folder for your world: neither XDG_DATA_HOME nor HOME is set. The game starts with a blank map, and saving it will fail.</source>
        <translation>Aucun dossier pour votre monde&#xa0;: ni XDG_DATA_HOME ni HOME n’est défini. Le jeu démarre avec une carte vierge, et l’enregistrement échouera.</translation>
    </message>
    <message>
        <source>The folder for your world, %1, cannot be used (%2). The game starts with a blank map, and saving it will fail.</source>
        <translation>Le dossier de votre monde, %1, est inutilisable (%2). Le jeu démarre avec une carte vierge, et l’enregistrement échouera.</translation>
    </message>
    <message>
        <source>The map file %1 is not a regular file (a named pipe, a device or a socket stands there). The game starts with a blank map and never saves over it.</source>
        <translation>Le fichier de carte %1 n’est pas un fichier ordinaire (à sa place se trouve un tube nommé, un périphérique ou un socket). Le jeu démarre avec une carte vierge et ne l’écrase jamais.</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read (%2). The game starts with a blank map and asks before a save replaces that file.</source>
        <translation>Impossible de lire le fichier de carte %1 (%2). Le jeu démarre avec une carte vierge et demandera confirmation avant qu’un enregistrement ne remplace ce fichier.</translation>
    </message>
    <message>
        <source>The map file %1 could not be read at start-up, so the map you see did not come from it. Replace it with this map?</source>
        <translation>Le fichier de carte %1 n’a pas pu être lu au démarrage&#xa0;: la carte affichée n’en provient donc pas. Le remplacer par cette carte&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program; the game has read it again.</source>
        <translation>Le fichier de carte %1 a été modifié par un autre programme&#xa0;; le jeu l’a relu.</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program. Read it again and lose the changes you have not saved, or keep your changes?</source>
        <translation>Le fichier de carte %1 a été modifié par un autre programme. Le relire et perdre les modifications non enregistrées, ou garder vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Read it again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Garder mes modifications</translation>
    </message>
    <message>
        <source>The map file %1 was changed by another program since the game read it. Replace it with this map?</source>
        <translation>Le fichier de carte %1 a été modifié par un autre programme depuis que le jeu l’a lu. Le remplacer par cette carte&#xa0;?</translation>
    </message>
    <message>
        <source>Map saved.</source>
        <translation>Carte enregistrée.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a named pipe, a device or a socket stands there).</source>
        <translation>%1 n’est pas un fichier ordinaire (à sa place se trouve un tube nommé, un périphérique ou un socket).</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The map could not be saved.</source>
        <translation>La carte n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them before you leave?</source>
        <translation>La carte contient des modifications non enregistrées. Les enregistrer avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Your progress %1 was kept by a newer version of the game. It is left as it is; this game starts afresh and does not keep your progress.</source>
        <translation>Votre progression %1 a été enregistrée par une version plus récente du jeu. Elle reste telle quelle&#xa0;; cette partie recommence à zéro et n’enregistre pas votre progression.</translation>
    </message>
    <message>
        <source>a named pipe, a device or a socket stands there</source>
        <translation>à sa place se trouve un tube nommé, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>a folder stands there</source>
        <translation>à sa place se trouve un dossier</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>elle est incomplète</translation>
    </message>
    <message>
        <source>it is of an older version</source>
        <translation>elle provient d’une version plus ancienne</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>elle est bien trop volumineuse</translation>
    </message>
    <message>
        <source>it is not progress this game wrote</source>
        <translation>ce n’est pas une progression enregistrée par ce jeu</translation>
    </message>
    <message>
        <source>It is kept as %1.</source>
        <translation>Le fichier est conservé sous %1.</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2). %3 You start afresh.</source>
        <translation>Impossible de lire votre progression %1 (%2). %3 Vous recommencez à zéro.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps your progress %1 now. This one plays without keeping it.</source>
        <translation>Une autre instance du jeu enregistre déjà votre progression %1. Celle-ci joue sans l’enregistrer.</translation>
    </message>
    <message>
        <source>Start this nickname&apos;s game afresh? Where you were, your coins and the objects as you left them will be lost.</source>
        <translation>Recommencer à zéro la partie de ce pseudo&#xa0;? Votre position, vos pièces et les objets tels que vous les avez laissés seront perdus.</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1: %2.</source>
        <translation>Impossible d’enregistrer votre progression&#xa0;: %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game ended last time with painting on the map that was not saved (%1, kept in %2). Bring it back? It will be shown unsaved, as it was.</source>
        <translation>La dernière fois, le jeu s’est terminé avec des modifications non enregistrées sur la carte (%1, conservées dans %2). Les récupérer&#xa0;? Elles seront affichées comme non enregistrées, comme avant.</translation>
    </message>
    <message>
        <source>The map file has changed since (another program wrote it): bringing the painting back paints these cells over the changed map.</source>
        <translation>Le fichier de carte a changé depuis (un autre programme l’a écrit)&#xa0;: la récupération repeint ces cases par-dessus la carte modifiée.</translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Throw it away</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Throw the unsaved painting away for good? It cannot be brought back afterwards.</source>
        <translation>Abandonner définitivement les modifications non enregistrées&#xa0;? Elles ne pourront plus être récupérées.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting. %2 Nothing was brought back.</source>
        <translation>Impossible de lire les modifications non enregistrées conservées dans %1&#xa0;: le fichier est incomplet. %2 Rien n’a été récupéré.</translation>
    </message>
    <message>
        <source>Unsaved painting cannot be kept in case the game ends: %1: %2. Save the map to keep it.</source>
        <translation>Les modifications non enregistrées ne peuvent pas être conservées en cas d’arrêt du jeu&#xa0;: %1&#xa0;: %2. Enregistrez la carte pour les garder.</translation>
    </message>
    <message>
        <source>The kept painting %1 cannot be removed: %2. The next start offers it again.</source>
        <translation>Impossible de supprimer les modifications conservées dans %1&#xa0;: %2. Elles seront de nouveau proposées au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 is not yours alone: another user may change it, so the game writes nothing there</source>
        <translation>%1 n’est pas à vous seul&#xa0;: un autre utilisateur peut le modifier, le jeu n’y écrit donc rien</translation>
    </message>
    <message>
        <source>Your progress %1 cannot be read (%2), and it could not be moved aside. It is left as it is: this game starts afresh and does not keep your progress, so that nothing is written over it.</source>
        <translation>Impossible de lire votre progression %1 (%2), et elle n’a pas pu être mise de côté. Elle reste telle quelle&#xa0;: cette partie recommence à zéro et n’enregistre pas votre progression, pour ne rien écrire par-dessus.</translation>
    </message>
    <message>
        <source>Your progress cannot be kept in %1: %2. This game plays without keeping it.</source>
        <translation>Votre progression ne peut pas être enregistrée dans %1&#xa0;: %2. Cette partie se joue sans l’enregistrer.</translation>
    </message>
    <message>
        <source>The unsaved painting kept in %1 cannot be read: it is not a whole kept painting, and it could not be moved aside. It is left as it is: nothing was brought back, and this game keeps no unsaved painting beside the map.</source>
        <translation>Impossible de lire les modifications non enregistrées conservées dans %1&#xa0;: le fichier est incomplet et n’a pas pu être mis de côté. Il reste tel quel&#xa0;: rien n’a été récupéré, et cette partie ne conserve aucune modification non enregistrée à côté de la carte.</translation>
    </message>
    <message>
        <source>Another copy of the game keeps the unsaved painting of this map in %1. This one keeps none of its own: save the map to keep your painting.</source>
        <translation>Une autre instance du jeu conserve les modifications non enregistrées de cette carte dans %1. Celle-ci n’en conserve aucune&#xa0;: enregistrez la carte pour garder vos modifications.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>The editor&apos;s stamps in %1 cannot be read. %2 The stamps start empty.</source>
        <translation>Les tampons de l’éditeur dans %1 ne peuvent pas être lus. %2 Les tampons repartent de zéro.</translation>
    </message>
    <message>
        <source>The editor&apos;s stamps cannot be kept for later games: %1: %2.</source>
        <translation>Les tampons de l’éditeur ne peuvent pas être gardés pour les parties suivantes : %1 : %2.</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un autre programme détient son verrou</translation>
    </message>
    <message>
        <source>Your settings cannot be kept for later games: %1: %2. They hold until the game ends.</source>
        <translation>Vos options ne peuvent pas être gardées pour les parties suivantes : %1 : %2. Elles valent jusqu’à la fin du jeu.</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Tiny Bramble RPG: a single-player role-playing game on a 400 x 400 tile map with a map editor.
Started from a folder holding images/ and map/, it plays that map; otherwise the map is kept in
the user&apos;s data folder (tinybramble/map/mapdata.map). TINYBRAMBLE_EDIT_CODE sets the editor&apos;s
access code.</source>
        <translation>Tiny Bramble RPG : un jeu de rôle solo sur une carte de 400 x 400 cases, avec un éditeur de carte.
Lancé depuis un dossier contenant images/ et map/, il joue cette carte ; sinon la carte est
gardée dans le dossier de données de l’utilisateur (tinybramble/map/mapdata.map).
TINYBRAMBLE_EDIT_CODE définit le code d’accès de l’éditeur.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: %1.</source>
        <translation>Parle la langue &lt;language&gt; : %1.</translation>
    </message>
    <message>
        <source>Show the game&apos;s window at &lt;n&gt; times its size: 1, 1.5, 2, 3 or 4.</source>
        <translation>Affiche la fenêtre du jeu à &lt;n&gt; fois sa taille : 1, 1.5, 2, 3 ou 4.</translation>
    </message>
    <message>
        <source>Leave game controllers (pads) alone: only the keyboard and mouse play.</source>
        <translation>Laisse les manettes de côté : on joue seulement au clavier et à la souris.</translation>
    </message>
</context>
<context>
    <name>ui::AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tiny Bramble RPG</source>
        <translation>Tiny Bramble RPG</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>À propos du jeu</translation>
    </message>
    <message>
        <source>Kelmor Netcraft 2006 Final Project  Single player</source>
        <translation>Kelmor Netcraft 2006 Final Project  Solo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>A simple role-playing game</source>
        <translation>Un jeu de rôle tout simple</translation>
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
        <translation>Palette de tuiles</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Tile under the pointer</source>
        <translation>Tuile sous le pointeur</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Éditeur de carte</translation>
    </message>
    <message>
        <source>Paint on top</source>
        <translation>Par-dessus</translation>
    </message>
    <message>
        <source>Save map</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Brush tool</source>
        <translation>Outil pinceau</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fill tool</source>
        <translation>Outil de remplissage</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle tool</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Mark blocked cells</source>
        <translation>Marquer les cases bloquées</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Aller à…</translation>
    </message>
    <message>
        <source>Go to a cell</source>
        <translation>Aller à une case</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Show the world overview</source>
        <translation>Afficher la vue d’ensemble du monde</translation>
    </message>
    <message>
        <source>World overview</source>
        <translation>Vue d’ensemble du monde</translation>
    </message>
    <message>
        <source>Click a place to go there</source>
        <translation>Cliquez sur un endroit pour vous y rendre</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Praticable</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>grass</source>
        <translation>herbe</translation>
    </message>
    <message>
        <source>sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>dirt</source>
        <translation>terre</translation>
    </message>
    <message>
        <source>cobblestones</source>
        <translation>pavés</translation>
    </message>
    <message>
        <source>forest</source>
        <translation>forêt</translation>
    </message>
    <message>
        <source>water</source>
        <translation>eau</translation>
    </message>
    <message>
        <source>deep water</source>
        <translation>eau profonde</translation>
    </message>
    <message>
        <source>No terrain</source>
        <translation>Aucun terrain</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Terrain brush</source>
        <translation>Pinceau de terrain</translation>
    </message>
    <message>
        <source>%1 × %2, %3 cells</source>
        <translation>%1 × %2, %3 cases</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Selection: %1</source>
        <translation>Sélection : %1</translation>
    </message>
    <message>
        <source>The clipboard holds no region of the map (cells as the map file writes them): nothing was pasted.</source>
        <translation>Le presse-papiers ne contient pas de région de la carte (des cases comme les écrit le fichier de carte) : rien n’a été collé.</translation>
    </message>
</context>
<context>
    <name>ui::GoToCellDialog</name>
    <message>
        <source>Go to cell</source>
        <translation>Aller à une case</translation>
    </message>
    <message>
        <source>&amp;Column (0 to %1):</source>
        <translation>&amp;Colonne (0 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Row (0 to %1):</source>
        <translation>&amp;Ligne (0 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ui::LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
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
        <translation>Heure serveur</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Players online</source>
        <translation>Joueurs en ligne</translation>
    </message>
    <message>
        <source>Double-click to leave the game</source>
        <translation>Double-cliquez pour quitter le jeu</translation>
    </message>
    <message>
        <source>Exit: leave the game</source>
        <translation>Sortie&#xa0;: quitter le jeu</translation>
    </message>
    <message>
        <source>Chat message</source>
        <translation>Message de discussion</translation>
    </message>
    <message>
        <source>Game view</source>
        <translation>Vue du jeu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Options (Ctrl+,)</translation>
    </message>
    <message>
        <source>Type a chat message here...</source>
        <translation>Écrivez votre message ici...</translation>
    </message>
    <message>
        <source>Map editor</source>
        <translation>Éditeur de carte</translation>
    </message>
    <message>
        <source>Tilt view</source>
        <translation>Incliner la vue</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>Button2</translation>
    </message>
    <message>
        <source>%1 says: %2</source>
        <translation>%1 dit : %2</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Designed by Quillon, Vestry University</source>
        <translation>Conçu par Quillon, Université Vestry</translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s)</source>
        <translation>
            <numerusform>%n pièce</numerusform>
            <numerusform>%n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n coin(s) picked up</source>
        <translation>
            <numerusform>%n pièce ramassée</numerusform>
            <numerusform>%n pièces ramassées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SettingsWindow</name>
    <message>
        <source>The game&apos;s own: it cannot be changed.</source>
        <translation>Propre au jeu&#xa0;: ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>A / Cross</source>
        <translation>A / Croix</translation>
    </message>
    <message>
        <source>B / Circle</source>
        <translation>B / Rond</translation>
    </message>
    <message>
        <source>X / Square</source>
        <translation>X / Carré</translation>
    </message>
    <message>
        <source>Y / Triangle</source>
        <translation>Y / Triangle</translation>
    </message>
    <message>
        <source>Back / Select</source>
        <translation>Back / Select</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Bouton Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Clic du stick gauche</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Clic du stick droit</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Window scale</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Second key</source>
        <translation>Deuxième touche</translation>
    </message>
    <message>
        <source>Pad button</source>
        <translation>Bouton manette</translation>
    </message>
    <message>
        <source>Keys and pad buttons</source>
        <translation>Touches et boutons de manette</translation>
    </message>
    <message>
        <source>Stick dead zone</source>
        <translation>Zone morte du stick</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Appuyez sur un bouton…</translation>
    </message>
    <message>
        <source>No game controller is connected.</source>
        <translation>Aucune manette n’est connectée.</translation>
    </message>
    <message>
        <source>Game controllers connected: %1. Pressed now: %2</source>
        <translation>Manettes connectées&#xa0;: %1. Boutons enfoncés&#xa0;: %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Connect a game controller to choose its button.</source>
        <translation>Connectez une manette pour choisir son bouton.</translation>
    </message>
    <message>
        <source>%1 is already bound to “%2”. Swap the two?</source>
        <translation>%1 sert déjà à «&#xa0;%2&#xa0;». Les échanger&#xa0;?</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Keep both as they are</source>
        <translation>Ne rien changer</translation>
    </message>
    <message>
        <source>%1 is the only key of “%2”: give it another key first.</source>
        <translation>%1 est la seule touche de «&#xa0;%2&#xa0;»&#xa0;: attribuez-lui d’abord une autre touche.</translation>
    </message>
    <message>
        <source>The game keeps %1 for itself: choose another.</source>
        <translation>Le jeu se réserve %1&#xa0;: choisissez-en une autre.</translation>
    </message>
</context>
</TS>
