#!/usr/bin/env python3
"""make-files.py FOLDER [--large]: writes the picture files of the corpus test into FOLDER and
the table of what the programs must make of each, FOLDER/table.tsv: file, verdict (opened,
not-a-picture, damaged, too-large, too-large-for-memory), and the most any channel of the
opened picture may differ from ImageMagick's reading flattened on black ("-" where there is no
independent reading: the files too large for ImageMagick here, and CMYK JPEG, whose colours
each reader converts its own way). Ordinary files are made by ImageMagick; damaged and unusual
ones are made here from them, byte by byte. --large adds the three largest accepted files."""
import os
import struct
import subprocess
import sys
import zlib

folder = sys.argv[1]
large = "--large" in sys.argv[2:]
os.makedirs(folder, exist_ok=True)
table = []


def path(name):
    return os.path.join(folder, name)


def write(name, data):
    with open(path(name), "wb") as f:
        f.write(data)


def read(name):
    with open(path(name), "rb") as f:
        return f.read()


def expect(name, verdict, tolerance="-"):
    table.append((name, verdict, str(tolerance)))


# The scenes: larger than the picture (608 x 496), with white, black and saturated colours, and
# an alpha channel that runs from opaque to clear.
scene = ["-size", "700x520", "gradient:red-blue", "-fill", "white", "-draw", "rectangle 10,10 200,60",
         "-fill", "black", "-draw", "rectangle 10,70 200,90", "-fill", "#00FF80", "-draw", "circle 400,300 470,360"]
alpha = ["(", "-size", "700x520", "gradient:white-black", ")", "-alpha", "off", "-compose", "copy_opacity", "-composite"]
subprocess.run(["convert", *scene, "-depth", "8", "PNG24:" + path("scene-rgb8.png")], check=True)
subprocess.run(["convert", *scene, *alpha, "-depth", "8", "PNG32:" + path("scene-rgba8.png")], check=True)


def from_scene(name, *arguments, source="scene-rgb8.png", prefix=""):
    subprocess.run(["convert", path(source), *arguments, prefix + path(name)], check=True)


# PNG: every colour type and depth, interlaced, palettes with alpha.
expect("scene-rgb8.png", "opened", 0)
expect("scene-rgba8.png", "opened", 1)
for name, args, prefix, tolerance in [
    ("png-rgb16.png", ["-depth", "16"], "PNG48:", 1),
    ("png-gray1.png", ["-monochrome"], "PNG:", 0),
    ("png-gray4.png", ["-colorspace", "gray", "-depth", "4"], "PNG:", 0),
    ("png-gray8.png", ["-colorspace", "gray", "-depth", "8"], "PNG:", 0),
    ("png-gray16.png", ["-colorspace", "gray", "-depth", "16"], "PNG:", 1),
    ("png-palette.png", ["-colors", "200"], "PNG8:", 0),
    ("png-interlaced.png", ["-interlace", "PNG"], "PNG24:", 0),
]:
    from_scene(name, *args, prefix=prefix)
    expect(name, "opened", tolerance)
for name, args, prefix in [
    ("png-rgba16.png", ["-depth", "16"], "PNG64:"),
    ("png-gray-alpha.png", ["-colorspace", "gray", "-define", "png:color-type=4"], "PNG:"),
    ("png-palette-alpha.png", ["-colors", "64"], "PNG8:"),
    ("png-rgba-interlaced.png", ["-interlace", "PNG"], "PNG32:"),
]:
    from_scene(name, *args, source="scene-rgba8.png", prefix=prefix)
    expect(name, "opened", 1)


def png_chunks(data):
    at, chunks = 8, []
    while at < len(data):
        length, = struct.unpack(">I", data[at:at + 4])
        chunks.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
        at += 12 + length
    return chunks


def png_file(chunks):
    out = b"\x89PNG\r\n\x1a\n"
    for kind, body in chunks:
        out += struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return out


good = read("scene-rgb8.png")
chunks = png_chunks(good)
bad_idat = bytearray(good)
bad_idat[good.index(b"IDAT") + 40] ^= 0x10
write("png-bad-idat-crc.png", bytes(bad_idat))
bad_ihdr = bytearray(good)
bad_ihdr[29] ^= 0xFF  # the header's checksum
write("png-bad-ihdr-crc.png", bytes(bad_ihdr))
write("png-no-iend.png", good[:-12])
write("png-cut-half.png", good[:len(good) // 2])
write("png-huge-header.png", png_file([(b"IHDR", struct.pack(">IIBBBBB", 20000, 20000, 8, 2, 0, 0, 0))] + chunks[1:]))
for name in ["png-bad-idat-crc.png", "png-bad-ihdr-crc.png", "png-no-iend.png", "png-cut-half.png"]:
    expect(name, "damaged")
expect("png-huge-header.png", "too-large")

# BMP: palettes of 1, 4 and 8 bits, run-length compressed, 16-bit 555 and 565, 24-bit, 32-bit
# with alpha (V5 header), the oldest 12-byte header.
for name, args, prefix in [
    ("bmp-24.bmp", [], "BMP3:"),
    ("bmp-1.bmp", ["-monochrome"], "BMP3:"),
    ("bmp-4.bmp", ["-colors", "16", "-type", "palette"], "BMP3:"),
    ("bmp-8.bmp", ["-colors", "200", "-type", "palette"], "BMP3:"),
    ("bmp-rle8.bmp", ["-colors", "200", "-type", "palette", "-compress", "RLE"], "BMP3:"),
    ("bmp-555.bmp", ["-define", "bmp:subtype=RGB555"], "BMP:"),
    ("bmp-565.bmp", ["-define", "bmp:subtype=RGB565"], "BMP:"),
    ("bmp-core.bmp", [], "BMP2:"),
]:
    from_scene(name, *args, prefix=prefix)
    expect(name, "opened", 0)
from_scene("bmp-32-alpha.bmp", source="scene-rgba8.png", prefix="BMP:")
expect("bmp-32-alpha.bmp", "opened", 1)


def bmp_v5(width, height, rows, masks):
    """A 32-bit top-down bitmap with a V5 header and the given red, green, blue, alpha masks."""
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 124, width, -height, 1, 32, 3, len(data), 2835, 2835, 0, 0)
    header += struct.pack("<IIII", *masks) + b"sRGB" + bytes(124 - 56 - 4)
    return b"BM" + struct.pack("<IHHI", 14 + 124 + len(data), 0, 0, 14 + 124) + header + data


# The same colours stored R, G, B, A in memory order, as some programs write them.
rows = []
for y in range(120):
    rows.append(b"".join(bytes([(x * 2) & 255, y * 2, 255 - x, 255 if x < 64 else (x * 3) & 255]) for x in range(160)))
write("bmp-v5-rgba-masks.bmp", bmp_v5(160, 120, rows, (0xFF, 0xFF00, 0xFF0000, 0xFF000000)))
expect("bmp-v5-rgba-masks.bmp", "opened", 1)

bmp = read("bmp-24.bmp")
offset, = struct.unpack("<I", bmp[10:14])
width, height = struct.unpack("<ii", bmp[18:26])
row = (width * 3 + 3) // 4 * 4
stored = [bmp[offset + i * row:offset + (i + 1) * row] for i in range(height)]
write("bmp-top-down.bmp", bmp[:22] + struct.pack("<i", -height) + bmp[26:offset] + b"".join(reversed(stored)))
expect("bmp-top-down.bmp", "opened", 0)
write("bmp-offset-0.bmp", bmp[:10] + struct.pack("<I", 0) + bmp[14:])
write("bmp-huge-header.bmp", bmp[:18] + struct.pack("<ii", 100000, 100000) + bmp[26:])
write("bmp-8-cut-half.bmp", read("bmp-8.bmp")[:len(read("bmp-8.bmp")) // 2])
write("bmp-rle8-cut-half.bmp", read("bmp-rle8.bmp")[:len(read("bmp-rle8.bmp")) // 2])
for name in ["bmp-offset-0.bmp", "bmp-8-cut-half.bmp", "bmp-rle8-cut-half.bmp"]:
    expect(name, "damaged")
expect("bmp-huge-header.bmp", "too-large")

# A 16384 x 16384 bitmap of 8 bits (268 MB; a sparse file here): too large to read whole.
with open(path("bmp-16384-8bit.bmp"), "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", 14 + 40 + 1024 + 16384 * 16384, 0, 0, 14 + 40 + 1024))
    f.write(struct.pack("<IiiHHIIiiII", 40, 16384, 16384, 1, 8, 0, 16384 * 16384, 2835, 2835, 256, 0))
    f.truncate(14 + 40 + 1024 + 16384 * 16384)
expect("bmp-16384-8bit.bmp", "too-large-for-memory")

# JPEG: baseline, progressive, grey, 4:4:4, CMYK; EXIF orientations; damaged and lying headers.
for name, args in [
    ("jpeg-baseline.jpg", ["-quality", "90"]),
    ("jpeg-progressive.jpg", ["-quality", "90", "-interlace", "JPEG"]),
    ("jpeg-gray.jpg", ["-colorspace", "gray"]),
    ("jpeg-444.jpg", ["-sampling-factor", "1x1"]),
]:
    from_scene(name, *args)
    expect(name, "opened", 3)
from_scene("jpeg-cmyk.jpg", "-colorspace", "cmyk")
expect("jpeg-cmyk.jpg", "opened")


def with_orientation(jpeg, orientation):
    tiff = b"MM\x00*" + struct.pack(">IH", 8, 1) + struct.pack(">HHIHH", 0x0112, 3, 1, orientation, 0) + b"\0\0\0\0"
    body = b"Exif\x00\x00" + tiff
    return jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body + jpeg[2:]


subprocess.run(["convert", path("scene-rgb8.png"), "-crop", "300x200+0+0", "+repage", "-quality", "90",
                path("jpeg-small.jpg")], check=True)
small = read("jpeg-small.jpg")
os.remove(path("jpeg-small.jpg"))
for orientation in [2, 3, 5, 6, 7, 8]:
    write(f"jpeg-exif-{orientation}.jpg", with_orientation(small, orientation))
    expect(f"jpeg-exif-{orientation}.jpg", "opened", 3)

baseline = read("jpeg-baseline.jpg")
write("jpeg-cut-60.jpg", baseline[:len(baseline) * 6 // 10])
expect("jpeg-cut-60.jpg", "damaged")
# A tiny file whose frame header claims a huge image: its scan holds a few bytes.
subprocess.run(["convert", "-size", "8x8", "xc:gray", "-quality", "50", path("tiny.jpg")], check=True)
tiny = read("tiny.jpg")
os.remove(path("tiny.jpg"))
frame = tiny.index(b"\xff\xc0")
for side, verdict in [(65500, "too-large"), (16384, "damaged")]:
    write(f"jpeg-{side}-header.jpg", tiny[:frame + 5] + struct.pack(">HH", side, side) + tiny[frame + 9:])
    expect(f"jpeg-{side}-header.jpg", verdict)

# GIF: plain, interlaced, transparent, animated, a first frame placed inside a larger screen
# whose background colour is not black.
for name, args in [
    ("gif-plain.gif", ["-colors", "200"]),
    ("gif-interlaced.gif", ["-colors", "200", "-interlace", "GIF"]),
]:
    from_scene(name, *args)
    expect(name, "opened", 0)
from_scene("gif-transparent.gif", "-colors", "64", source="scene-rgba8.png")
expect("gif-transparent.gif", "opened", 0)
subprocess.run(["convert", "-size", "50x40", "xc:red", "-size", "50x40", "xc:blue", "-set", "page", "200x150+20+30",
                "-loop", "0", path("gif-animated-offset.gif")], check=True)
gif = bytearray(read("gif-animated-offset.gif"))
gif[11] = 1  # the background colour: an entry that is not black
write("gif-animated-offset.gif", bytes(gif))
expect("gif-animated-offset.gif", "opened", 0)
plain = read("gif-plain.gif")
write("gif-cut-half.gif", plain[:len(plain) // 2])
expect("gif-cut-half.gif", "damaged")
write("gif-huge-screen.gif", plain[:6] + struct.pack("<HH", 20000, 20000) + plain[10:])
expect("gif-huge-screen.gif", "too-large")

# Other formats, and a file that is no picture at all.
for name in ["other.tif", "other.ppm", "other.ico", "other.webp", "other.pcx"]:
    subprocess.run(["convert", path("scene-rgb8.png"), "-resize", "64x64", path(name)], check=True)
    expect(name, "not-a-picture")
write("text.png", b"not a picture\n")
expect("text.png", "not-a-picture")


# The largest accepted files, made row by row: no reading of ImageMagick's for these.
def png_rows(name, width, height, depth, colour_type, pixel_bytes, interlaced=False):
    compressor = zlib.compressobj(6)
    pattern = bytearray()
    for x in range(width):
        value = (x * 7) & 255
        pattern += bytes([value, 255 - value, (x // 3) & 255, 255][:pixel_bytes // (depth // 8)] * (depth // 8))
    pattern = bytes(pattern)
    body = bytearray()
    for y in range(height):
        body += compressor.compress(b"\x02" if y else b"\x00")
        body += compressor.compress(bytes(len(pattern)) if y else pattern)
    body += compressor.flush()
    header = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
    write(name, png_file([(b"IHDR", header), (b"IDAT", bytes(body)), (b"IEND", b"")]))


def jpeg_flat_grey(name, width, height):
    """A baseline grey JPEG of mid grey: one-code Huffman tables, each block two 0 bits (DC
    difference 0, end of block). ImageMagick here refuses to make images this large."""
    def segment(marker, body):
        return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    data = bytes((blocks * 2 + 7) // 8)
    if blocks * 2 % 8:
        data = data[:-1] + bytes([(1 << (8 - blocks * 2 % 8)) - 1])
    write(name, b"\xff\xd8" + segment(0xDB, bytes([0]) + bytes([1]) * 64)
          + segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + bytes([1, 0x11, 0]))
          + segment(0xC4, bytes([0x00, 1]) + bytes(15) + bytes([0]))
          + segment(0xC4, bytes([0x10, 1]) + bytes(15) + bytes([0]))
          + segment(0xDA, bytes([1, 1, 0x00, 0, 63, 0])) + data + b"\xff\xd9")


if large:
    png_rows("large-12000-rgb16.png", 12000, 12000, 16, 2, 6)
    expect("large-12000-rgb16.png", "opened")
    png_rows("large-16384-rgba8.png", 16384, 16384, 8, 6, 4)
    expect("large-16384-rgba8.png", "opened")
    jpeg_flat_grey("large-11000-grey.jpg", 11000, 11000)
    expect("large-11000-grey.jpg", "opened")
    jpeg_flat_grey("large-16384-grey.jpg", 16384, 16384)
    expect("large-16384-grey.jpg", "too-large-for-memory")

with open(path("table.tsv"), "w") as f:
    for entry in table:
        f.write("\t".join(entry) + "\n")
