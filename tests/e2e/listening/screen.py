"""The sighted bot's eyes: the board's cells read from the X server's pixels, one sample at
each cell's centre (the board is drawn one image pixel to one screen pixel)."""
import numpy as np
from Xlib import X

from listening import planner

SNAKE_BGR = (0, 192, 0)
APPLE_BGR = (0, 0, 255)


class BoardReader:
    def __init__(self, display, inner):
        """inner: (x, y, width, height) of the board's inside on the screen."""
        self.display = display
        self.root = display.screen().root
        self.x, self.y, self.width, self.height = inner
        columns = np.arange(planner.COLUMNS)
        rows = np.arange(planner.ROWS)
        self.sample_x = np.minimum(np.round(columns * self.width / planner.COLUMNS).astype(int),
                                   self.width - 1)
        self.sample_y = np.minimum(np.round(rows * self.height / planner.ROWS).astype(int),
                                   self.height - 1)

    def read(self):
        """The snake's cells (a set of (column, row)) and the apple's cell, or None."""
        image = self.root.get_image(self.x, self.y, self.width, self.height, X.ZPixmap,
                                    0xFFFFFFFF)
        pixels = np.frombuffer(image.data, dtype=np.uint8).reshape(self.height, self.width, 4)
        cells = pixels[np.ix_(self.sample_y, self.sample_x)][:, :, :3]
        snake_rows, snake_columns = np.nonzero(np.all(cells == SNAKE_BGR, axis=2))
        apple_rows, apple_columns = np.nonzero(np.all(cells == APPLE_BGR, axis=2))
        snake = set(zip(snake_columns.tolist(), snake_rows.tolist()))
        apple = (int(apple_columns[0]), int(apple_rows[0])) if len(apple_rows) else None
        return snake, apple
