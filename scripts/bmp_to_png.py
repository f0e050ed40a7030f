"""bmp_to_png.py IN.bmp OUT.png: a 24-bit uncompressed BMP as a PNG, with
nothing but the standard library (the screenshot of the Windows window)."""
import struct
import sys
import zlib

data = open(sys.argv[1], "rb").read()
if data[:2] != b"BM":
    sys.exit("not a BMP file")
offset = struct.unpack_from("<I", data, 10)[0]
width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
if bits != 24 or compression != 0 or width <= 0 or height == 0:
    sys.exit("not a 24-bit uncompressed BMP")
stride = (width * 3 + 3) & ~3
rows = []
for y in range(abs(height)):
    source = abs(height) - 1 - y if height > 0 else y  # bottom-up unless negative
    start = offset + source * stride
    row = data[start:start + width * 3]
    rgb = bytearray(row)
    rgb[0::3], rgb[2::3] = row[2::3], row[0::3]  # BGR to RGB
    rows.append(b"\x00" + bytes(rgb))


def chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
png += chunk(b"IEND", b"")
open(sys.argv[2], "wb").write(png)
