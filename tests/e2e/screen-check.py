"""Reads a screenshot of one window the way a player's eyes would.

Usage:
  screen-check.py contrast IMAGE SCALE MINIMUM DX,DY NAME:X,Y,W,H...
      For each box (logical pixels from DX,DY in the image, scaled by SCALE) the text
      colour against the box's own face as a WCAG contrast ratio; one line per box, and exit
      status 1 when any is below MINIMUM. The face is the box's commonest colour, the text the
      colour of at least two pixels that stands out most from it: the core of the glyphs, not
      their smoothed edges.
  screen-check.py frame IMAGE SCALE X,Y,W,H
      The sunken edge round the board whose outer rectangle is X,Y,W,H (logical pixels): across
      the middle of each side, from the window's face in to the board's white, the edge must be
      its designed two logical pixels thick in whole device pixels, and hold no black: the light
      scheme draws none there, and a device pixel that nothing painted shows black on a real X
      server. Exit status 1 when a side is wrong.
"""
import math
import subprocess
import sys


def read_image(path):
    """Width, height and the pixels, row by row, as (r, g, b) tuples."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True, timeout=60).stdout
    fields = []
    position = 0
    while len(fields) < 4:
        while ppm[position:position + 1].isspace():
            position += 1
        end = position
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[position:end])
        position = end
    position += 1
    width, height = int(fields[1]), int(fields[2])
    data = ppm[position:position + width * height * 3]
    pixels = [tuple(data[index:index + 3]) for index in range(0, len(data), 3)]
    return width, height, pixels


def luminance(colour):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    red, green, blue = (linear(channel) for channel in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def box_contrast(image, scale, offset, box):
    width, height, pixels = image
    x, y, w, h = (float(value) for value in box.split(","))
    x, y = x + offset[0], y + offset[1]
    left, top = round(x * scale), round(y * scale)
    right, bottom = min(width, round((x + w) * scale)), min(height, round((y + h) * scale))
    counts = {}
    for row in range(top, bottom):
        for column in range(left, right):
            colour = pixels[row * width + column]
            counts[colour] = counts.get(colour, 0) + 1
    if not counts:
        return None, None, 0.0
    face = max(counts, key=counts.get)
    ratio, text = 1.0, face
    for colour, count in counts.items():
        if count >= 2 and contrast(colour, face) > ratio:
            ratio, text = contrast(colour, face), colour
    return face, text, ratio


def hex_colour(colour):
    return "#%02x%02x%02x" % colour if colour else "none"


def check_contrast(path, scale, minimum, offset, boxes):
    image = read_image(path)
    offset = [float(value) for value in offset.split(",")]
    failed = False
    for named in boxes:
        name, box = named.split(":", 1)
        face, text, ratio = box_contrast(image, float(scale), offset, box)
        low = ratio < float(minimum)
        failed |= low
        print("%-16s %s on %s %5.2f:1%s" % (name, hex_colour(text), hex_colour(face), ratio,
                                            "  BELOW " + minimum if low else ""))
    return 1 if failed else 0


BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
# The designed thickness of the sunken edge, in logical pixels.
EDGE = 2


def check_frame(path, scale, rectangle):
    width, height, pixels = read_image(path)
    scale = float(scale)
    x, y, w, h = (float(value) for value in rectangle.split(","))
    left, top = round(x * scale), round(y * scale)
    right, bottom = round((x + w) * scale) - 1, round((y + h) * scale) - 1
    middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
    face = pixels[(top - 2) * width + middle_x]
    # side: where the walk starts outside the edge, and its step inwards.
    sides = {"top": ((middle_x, top - 2), (0, 1)), "left": ((left - 2, middle_y), (1, 0)),
             "bottom": ((middle_x, bottom + 2), (0, -1)), "right": ((right + 2, middle_y), (-1, 0))}
    failed = False
    for side, ((column, row), (step_x, step_y)) in sides.items():
        walk = []
        for _ in range(round(4 * scale) + 4):
            walk.append(pixels[row * width + column])
            column, row = column + step_x, row + step_y
        # From the first pixel off the face to the last one that is not the board's white: the
        # edge's outer light line may be white itself.
        first = next((index for index, pixel in enumerate(walk) if pixel != face), len(walk))
        reach = walk[first:first + math.ceil(EDGE * scale) + 3]
        last = max((index for index, pixel in enumerate(reach) if pixel != WHITE), default=-1)
        edge = reach[:last + 1]
        blacks = edge.count(BLACK)
        thick_ok = math.floor(EDGE * scale) <= len(edge) <= math.ceil(EDGE * scale)
        wrong = not thick_ok or blacks > 0
        failed |= wrong
        print("%-6s %d device pixels, %d black%s" % (side, len(edge), blacks,
                                                     "  WRONG" if wrong else ""))
    return 1 if failed else 0


def main(arguments):
    if len(arguments) >= 6 and arguments[0] == "contrast":
        return check_contrast(*arguments[1:5], arguments[5:])
    if len(arguments) == 4 and arguments[0] == "frame":
        return check_frame(*arguments[1:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
