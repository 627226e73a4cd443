<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>в никуда</translation>
    </message>
    <message>
        <source>column %1 row %2</source>
        <translation>столбец %1, строка %2</translation>
    </message>
    <message>
        <source>hit the top wall at column %1</source>
        <translation>врезалась в верхнюю стену в столбце %1</translation>
    </message>
    <message>
        <source>hit the bottom wall at column %1</source>
        <translation>врезалась в нижнюю стену в столбце %1</translation>
    </message>
    <message>
        <source>hit the left wall at row %1</source>
        <translation>врезалась в левую стену в строке %1</translation>
    </message>
    <message>
        <source>hit the right wall at row %1</source>
        <translation>врезалась в правую стену в строке %1</translation>
    </message>
    <message>
        <source>bit itself at %1</source>
        <translation>укусила себя: %1</translation>
    </message>
    <message>
        <source>heading %1, head at %2</source>
        <translation>ползёт %1, голова: %2</translation>
    </message>
    <message>
        <source>no apple left on this board</source>
        <translation>на этом поле яблок больше нет</translation>
    </message>
    <message>
        <source>apple at %1</source>
        <translation>яблоко: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No game yet. New Game in the File menu (Ctrl+N) starts one.</source>
        <translation>Игры пока нет. «Новая игра» в меню «Файл» (Ctrl+N) начинает её.</translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cell long %2</source>
        <translation>
            <numerusform>Змейка длиной в %1 клетку, %2</numerusform>
            <numerusform>Змейка длиной в %1 клетки, %2</numerusform>
            <numerusform>Змейка длиной в %1 клеток, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Snake %1 cells long %2</source>
        <translation>
            <numerusform>Змейка длиной в %1 клетку, %2</numerusform>
            <numerusform>Змейка длиной в %1 клетки, %2</numerusform>
            <numerusform>Змейка длиной в %1 клеток, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over. %1. New Game (Ctrl+N) starts another.</source>
        <translation>Игра окончена. %1. «Новая игра» (Ctrl+N) начинает следующую.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Paused. %1</source>
        <translation>Пауза. %1</translation>
    </message>
</context>
<context>
    <name>CounterNews</name>
    <message>
        <source>Apples %1, score %2.</source>
        <translation>Яблоки: %1, очки: %2.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Пауза.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Продолжаем.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n points an apple.</source>
        <translation>
            <numerusform>Уровень %1: %n очко за яблоко.</numerusform>
            <numerusform>Уровень %1: %n очка за яблоко.</numerusform>
            <numerusform>Уровень %1: %n очков за яблоко.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n point an apple.</source>
        <translation>
            <numerusform>Новая игра: %1 жизни, %n очко за яблоко.</numerusform>
            <numerusform>Новая игра: %1 жизни, %n очка за яблоко.</numerusform>
            <numerusform>Новая игра: %1 жизни, %n очков за яблоко.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game: %1 lives, %n points an apple.</source>
        <translation>
            <numerusform>Новая игра: %1 жизни, %n очко за яблоко.</numerusform>
            <numerusform>Новая игра: %1 жизни, %n очка за яблоко.</numerusform>
            <numerusform>Новая игра: %1 жизни, %n очков за яблоко.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Level %1: %n point an apple.</source>
        <translation>
            <numerusform>Уровень %1: %n очко за яблоко.</numerusform>
            <numerusform>Уровень %1: %n очка за яблоко.</numerusform>
            <numerusform>Уровень %1: %n очков за яблоко.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Уровень %1.</translation>
    </message>
    <message>
        <source>Apples %1, lives %2, score %3, level %4, speed: %5.</source>
        <translation>Яблоки: %1, жизни: %2, очки: %3, уровень: %4, скорость: %5.</translation>
    </message>
    <message>
        <source>No apple on the board.</source>
        <translation>На поле нет яблока.</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <translation>%1 впереди</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <translation>%1 позади</translation>
    </message>
    <message>
        <source>%1 to your left</source>
        <translation>%1 слева по ходу змейки</translation>
    </message>
    <message>
        <source>%1 to your right</source>
        <translation>%1 справа по ходу змейки</translation>
    </message>
    <message>
        <source>Apple %1.</source>
        <translation>Яблоко: %1.</translation>
    </message>
    <message>
        <source>Apple %1, %2.</source>
        <translation>Яблоко: %1, %2.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <source>Chomp!</source>
        <translation>Хрум!</translation>
    </message>
    <message>
        <source>Oww. Biting yourself can really, really hurt.</source>
        <translation>Ой. Кусать самого себя бывает очень-очень больно.</translation>
    </message>
    <message>
        <source>Splat!</source>
        <translation>Шмяк!</translation>
    </message>
    <message>
        <source>Oww. Those walls are hard. Maybe you shouldn&apos;t run into them anymore.</source>
        <translation>Ой. Стены-то твёрдые. Может, хватит в них врезаться?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message numerus="yes">
        <source>Chomp! That stings. At least you got %1 points.</source>
        <translation>
            <numerusform>Хрум! Ай, кусается! Зато вы набрали %1 очко.</numerusform>
            <numerusform>Хрум! Ай, кусается! Зато вы набрали %1 очка.</numerusform>
            <numerusform>Хрум! Ай, кусается! Зато вы набрали %1 очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Splat! That hurt. Oh well. At least you got %1 points.</source>
        <translation>
            <numerusform>Шмяк! Больно же. Ну что ж. Зато вы набрали %1 очко.</numerusform>
            <numerusform>Шмяк! Больно же. Ну что ж. Зато вы набрали %1 очка.</numerusform>
            <numerusform>Шмяк! Больно же. Ну что ж. Зато вы набрали %1 очков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>You are a snake (green line) trying to eat the apples (red dots).</source>
        <translation>Вы — змейка (зелёная линия), которая хочет съесть яблоки (красные точки).</translation>
    </message>
    <message>
        <source>Use the left and right buttons on the game or the arrow buttons on the keyboard to steer. When you move over an apple, you will eat it and grow a bit longer.</source>
        <translation>Поворачивайте влево и вправо кнопками в игре или стрелками на клавиатуре. Проползая по яблоку, вы съедаете его и немного удлиняетесь.</translation>
    </message>
    <message>
        <source>Running into yourself or a wall will kill you. Every time you reach 25 apples, the game will restart, but you will move a bit faster and you will grow a bit more with each apple.</source>
        <translation>Врезаться в себя или в стену — смерть. Каждые 25 яблок игра начинается заново, но вы движетесь чуть быстрее и с каждым яблоком растёте чуть больше.</translation>
    </message>
    <message>
        <source>You have three lives.</source>
        <translation>У вас три жизни.</translation>
    </message>
    <message>
        <source>You will get more points for each apple if you play at a higher speed.</source>
        <translation>Чем выше скорость, тем больше очков за каждое яблоко.</translation>
    </message>
    <message>
        <source>Amusing Code Toy</source>
        <translation>Забавная программная игрушка</translation>
    </message>
    <message>
        <source>Written by the Quibbit developers. Quibbit is free: you may copy it and give it away to anyone, as long as you charge nothing for it.</source>
        <translation>Написано разработчиками Quibbit. Quibbit бесплатен: его можно копировать и дарить кому угодно, если не брать за это денег.</translation>
    </message>
    <message>
        <source>Press P to pause and again to go on. F2 says the apples, lives, score, level and speed; F3 says how far the apple is ahead of the snake and to its left or right; both work while paused. While paused, have your screen reader read the board to hear where the snake and the apple are. With Sound cues checked in the File menu, a short tone on each move comes from the apple&apos;s side as the snake sees it: the left ear for the snake&apos;s left, both ears when the apple is straight ahead; it is higher the nearer the apple is, and rough when the apple is behind you, so turn twice. A low buzz warns of a wall or of your own body ahead, louder the nearer it is; a knock in one ear means that side is blocked too. A click sounds on each turn.</source>
        <translation>Нажмите P, чтобы поставить игру на паузу, и ещё раз, чтобы продолжить. F2 называет яблоки, жизни, очки, уровень и скорость; F3 — насколько яблоко впереди змейки и слева или справа по ходу змейки; обе клавиши работают и во время паузы. Во время паузы попросите программу экранного доступа прочитать поле, чтобы узнать, где змейка и яблоко. Когда в меню «Файл» включены «Звуковые подсказки», на каждом шаге короткий звук идёт со стороны яблока, как его видит змейка: в левом ухе — когда яблоко слева по ходу змейки, в обоих ушах — когда яблоко прямо впереди; он тем выше, чем ближе яблоко, и звучит грубо, когда яблоко позади, — тогда поверните дважды. Низкое жужжание предупреждает о стене или о собственном теле впереди и звучит тем громче, чем они ближе; стук в одном ухе значит, что и эта сторона занята. Каждый поворот отмечается щелчком.</translation>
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
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстрая</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средняя</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Медленная</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Яблоки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>quibbit::frmInstructions</name>
    <message>
        <source>Instructions</source>
        <translation>Как играть</translation>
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
        <translation>Яблоки:</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Яблоки</translation>
    </message>
    <message>
        <source>Lives:</source>
        <translation>Жизни:</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Жизни</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Повернуть налево</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Повернуть направо</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>С&amp;корость</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстрая</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средняя</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Медленная</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Sound &amp;cues</source>
        <translation>Звуковые по&amp;дсказки</translation>
    </message>
    <message>
        <source>&amp;Best Scores</source>
        <translation>&amp;Лучшие результаты</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
</TS>
