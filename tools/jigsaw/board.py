"""The jigsaw board shared by the scene and the layout generator: 42 pointy-top hexagon cells in 7
rows of 6, odd rows shifted half a cell to the right. Cell n (1..42) is row (n-1)//6, column (n-1)%6;
the scene lists the cells as the board's children in that order, so the number of a cell is its
place in the board's node list (the board itself is 0)."""
import math

ROWS, COLS = 7, 6
CELL_W = 150.0                      # flat side to flat side
CELL_H = CELL_W * 2 / math.sqrt(3)  # point to point
ROW_STEP = CELL_H * 0.75
BOARD_SIZE = 1000                   # the picture covers this square, centred on the board


def cells():
    return range(1, ROWS * COLS + 1)


def row_col(n):
    return (n - 1) // COLS, (n - 1) % COLS


def centre(n):
    """The cell's centre relative to the board's centre, canvas pixels, y up."""
    r, c = row_col(n)
    return ((c - 2.75 + 0.5 * (r % 2)) * CELL_W, (3 - r) * ROW_STEP)


def neighbours(n):
    r, c = row_col(n)
    if r % 2 == 0:
        near = [(r, c - 1), (r, c + 1), (r - 1, c - 1), (r - 1, c), (r + 1, c - 1), (r + 1, c)]
    else:
        near = [(r, c - 1), (r, c + 1), (r - 1, c), (r - 1, c + 1), (r + 1, c), (r + 1, c + 1)]
    return [rr * COLS + cc + 1 for rr, cc in near if 0 <= rr < ROWS and 0 <= cc < COLS]
