"""The sighted bot: reads the board every tick and steers by the planner."""
import time

from listening import planner


class SightedBot:
    name = "sighted"

    def __init__(self, reader, keys):
        self.reader = reader
        self.keys = keys
        self.snake = set()
        self.head = None
        self.heading = planner.START_HEADING

    def _follow(self, snake):
        """Finds the head in a new reading; False when the board did not move."""
        if snake == self.snake:
            return False
        if snake <= {planner.START}:
            # A board just reset, before its first move: a key now would turn the snake along
            # the top wall. The next move shows the head.
            self.snake, self.head, self.heading = snake, None, planner.START_HEADING
            return False
        added = snake - self.snake
        fresh_board = planner.START in snake and len(snake) <= 2 and not added <= {planner.START}
        if self.head is None or fresh_board or len(added) != 1:
            # A new board (or a reading that missed a tick): the head is the newest end, which
            # on a new board is the lowest cell of the start column.
            if fresh_board or self.head is None:
                column = [cell for cell in snake if cell[0] == planner.START[0]]
                self.head = max(column or snake, key=lambda cell: cell[1])
                self.heading = planner.START_HEADING
            else:
                near = [cell for cell in added if abs(cell[0] - self.head[0]) +
                        abs(cell[1] - self.head[1]) <= 2]
                self.head = next(iter(near or added))
        else:
            new_head = next(iter(added))
            for heading, (dx, dy) in planner.STEPS.items():
                if (self.head[0] + dx, self.head[1] + dy) == new_head:
                    self.heading = heading
            self.head = new_head
        self.snake = snake
        return True

    def run(self, stop):
        while not stop.is_set():
            snake, apple = self.reader.read()
            if not snake:
                self.snake, self.head = set(), None
            elif self._follow(snake) and apple is not None:
                blocked = snake - {self.head}
                turn = planner.choose_turn(self.head, self.heading, blocked, apple, len(snake))
                self.keys.turn(turn)
                self.heading = planner.turned(self.heading, turn)
            time.sleep(0.004)
