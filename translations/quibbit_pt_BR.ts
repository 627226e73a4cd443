<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>para lugar nenhum</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>bateu na parede de cima na coluna %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>bateu na parede de baixo na coluna %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>bateu na parede da esquerda na linha %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>bateu na parede da direita na linha %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>mordeu a si mesma na %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>indo %1, cabeça na %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>nenhuma maçã restante neste tabuleiro</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>maçã na %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Nenhum jogo ainda. “Novo jogo”, no menu “Arquivo” (Ctrl+N), começa um.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Cobra com %1 casa, %2</numerusform>
            <numerusform>Cobra com %1 casas, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Cobra com %1 casa, %2</numerusform>
            <numerusform>Cobra com %1 casas, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Fim de jogo. %1. “Novo jogo” (Ctrl+N) começa outro.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Pausado. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Maçãs %1, pontos %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pausado.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Continuando.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Nível %1: %n ponto por maçã.</numerusform>
            <numerusform>Nível %1: %n pontos por maçã.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Novo jogo: %1 vidas, %n ponto por maçã.</numerusform>
            <numerusform>Novo jogo: %1 vidas, %n pontos por maçã.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Novo jogo: %1 vidas, %n ponto por maçã.</numerusform>
            <numerusform>Novo jogo: %1 vidas, %n pontos por maçã.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Nível %1: %n ponto por maçã.</numerusform>
            <numerusform>Nível %1: %n pontos por maçã.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Nível %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Maçãs %1, vidas %2, pontos %3, nível %4, velocidade: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>Nenhuma maçã no tabuleiro.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 à frente</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 atrás</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 à esquerda em relação à direção da cobra</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 à direita em relação à direção da cobra</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Maçã %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Maçã %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>Nhac!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Ai. Morder a si mesmo pode doer muito, muito mesmo.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>Plaft!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Ai. Essas paredes são duras. Talvez seja melhor parar de bater nelas.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>Nhac! Isso arde. Pelo menos você fez %1 ponto.</numerusform>
            <numerusform>Nhac! Isso arde. Pelo menos você fez %1 pontos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>Plaft! Essa doeu. Fazer o quê. Pelo menos você fez %1 ponto.</numerusform>
            <numerusform>Plaft! Essa doeu. Fazer o quê. Pelo menos você fez %1 pontos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Você é uma cobra (linha verde) tentando comer as maçãs (pontos vermelhos).</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Use os botões esquerdo e direito do jogo ou as setas do teclado para virar. Ao passar por uma maçã, você a come e cresce um pouco.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Bater no próprio corpo ou numa parede mata. A cada 25 maçãs o jogo recomeça, mas você fica um pouco mais rápido e cresce mais com cada maçã.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>Você tem três vidas.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Quanto mais rápido você jogar, mais pontos vale cada maçã.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Divertido brinquedo de código</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Escrito pelos desenvolvedores do Quibbit. O Quibbit é gratuito: você pode copiar e dar para qualquer pessoa, desde que não cobre nada por ele.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Pressione P para pausar e de novo para continuar. F2 diz as maçãs, as vidas, os pontos, o nível e a velocidade; F3 diz a que distância a maçã está à frente da cobra e à esquerda ou à direita em relação à direção da cobra; as duas funcionam também durante a pausa. Durante a pausa, peça ao seu leitor de tela que leia o tabuleiro para saber onde estão a cobra e a maçã. Com a opção “Dicas sonoras” marcada no menu “Arquivo”, um som curto a cada movimento vem do lado da maçã como a cobra a vê: o ouvido esquerdo quando a maçã está à esquerda em relação à direção da cobra, os dois ouvidos quando a maçã está bem à frente; ele é mais agudo quanto mais perto a maçã está, e áspero quando a maçã está atrás de você, então vire duas vezes. Um zumbido grave avisa de uma parede ou do seu próprio corpo à frente, mais alto quanto mais perto; uma batida em um ouvido quer dizer que aquele lado também está bloqueado. Cada curva soa com um clique.</translation>
    </message>
</context>
<context>
    <name>quibbit::HelpWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quibbit::frmBestScores</name>
    <message>
        <source>Best Scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Média</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Maçãs</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
</context>
<context>
    <name>quibbit::frmSnake</name>
    <message>
        <source>Quibbit</source>
        <translation>Quibbit</translation>
    </message>
    <message>
        <source>Apples:</source>
        <translation>Maçãs:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Maçãs</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Vidas:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidade</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Média</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>&amp;Dicas sonoras</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>&amp;Melhores pontuações</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
</context>
</TS>
