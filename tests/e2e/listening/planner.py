"""Where to steer: a breadth-first search to the apple around the walls and the body, or, when
the apple cannot be reached, toward the most room. Shared by the sighted and the listening bot,
so that they differ only in what they know of the board."""
from collections import deque

COLUMNS = 51
ROWS = 25
# Inside the walls: columns 1 to 50, rows 1 to 24.
INNER_COLUMNS = range(1, COLUMNS)
INNER_ROWS = range(1, ROWS)
START = (25, 0)
START_HEADING = 0
# Heading 0 down, 1 left, 2 up, 3 right; a right turn adds 1.
STEPS = {0: (0, 1), 1: (-1, 0), 2: (0, -1), 3: (1, 0)}
STRAIGHT, LEFT, RIGHT = 0, -1, 1


def inside(cell):
    return cell[0] in INNER_COLUMNS and cell[1] in INNER_ROWS


def step(cell, heading):
    dx, dy = STEPS[heading % 4]
    return cell[0] + dx, cell[1] + dy


def turned(heading, turn):
    return (heading + turn) % 4


def relative(head, heading, cell):
    """(ahead, right) of cell in the snake's own frame."""
    dx, dy = cell[0] - head[0], cell[1] - head[1]
    fx, fy = STEPS[heading % 4]
    rx, ry = STEPS[(heading + 1) % 4]
    return dx * fx + dy * fy, dx * rx + dy * ry


def absolute(head, heading, ahead, right):
    fx, fy = STEPS[heading % 4]
    rx, ry = STEPS[(heading + 1) % 4]
    return head[0] + ahead * fx + right * rx, head[1] + ahead * fy + right * ry


def search(start, blocked, goal, limit):
    """Steps from start to goal (None when unreachable) and how many cells start reaches, up to
    limit, moving around the blocked cells and inside the walls."""
    seen = {start: 0}
    queue = deque([start])
    distance = None
    while queue:
        cell = queue.popleft()
        if cell == goal and distance is None:
            distance = seen[cell]
        if len(seen) >= limit and distance is not None:
            break
        for heading in STEPS:
            near = step(cell, heading)
            if near not in seen and inside(near) and near not in blocked:
                seen[near] = seen[cell] + 1
                queue.append(near)
    return distance, len(seen)


def room_wanted(length):
    return max(length + 2, 8)


def choose_turn(head, heading, blocked, apple, length):
    """STRAIGHT, LEFT or RIGHT for the next move. blocked: the cells the head must not enter;
    apple: None when not known; length: the snake's length, the room it wants to keep."""
    wanted = room_wanted(length)
    options = []
    for turn in (STRAIGHT, LEFT, RIGHT):
        cell = step(head, turned(heading, turn))
        if not inside(cell) or cell in blocked:
            continue
        distance, room = search(cell, blocked, apple, wanted)
        roomy = room >= wanted
        options.append((not roomy, distance is None, distance or 0, -room, turn != STRAIGHT, turn))
    if not options:
        return STRAIGHT
    return min(options)[-1]
