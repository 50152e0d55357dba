"""Says whether the edges of a window's picture, an xwd file, show the scene rather than the bare black around it."""
import struct
import sys

BLACK = (0, 0, 0)
EDGE = 2  # pixels deep
MOST_BLACK = 0.05  # of an edge; a scene's own darks are not pure black


def read(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height = header[0], header[4], header[5]
    byte_order, bits, row_bytes, colours = header[7], header[11], header[12], header[19]
    if bits != 32:
        sys.exit(f"{path}: {bits} bits a pixel, not 32")
    start = size + colours * 12
    order = "<I" if byte_order == 0 else ">I"

    def pixel(x, y):
        (value,) = struct.unpack_from(order, data, start + y * row_bytes + x * 4)
        return (value >> 16) & 255, (value >> 8) & 255, value & 255

    return width, height, pixel


width, height, pixel = read(sys.argv[1])
edges = {
    "left": [pixel(x, y) for y in range(height) for x in range(EDGE)],
    "right": [pixel(width - 1 - x, y) for y in range(height) for x in range(EDGE)],
    "top": [pixel(x, y) for y in range(EDGE) for x in range(width)],
    "bottom": [pixel(x, height - 1 - y) for y in range(EDGE) for x in range(width)],
}
bare = [name for name, pixels in edges.items() if pixels.count(BLACK) > MOST_BLACK * len(pixels)]
print(f"bare {' and '.join(bare)} edge" if bare else "all edges covered")
