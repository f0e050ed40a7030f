#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The seeds come from the shipped holiday file, the listing's fixtures, and the
edge cases of the tests, in each target's input format (see the comment at
the top of each fuzz target). Run it again after changing a format; the
corpus it writes is what is committed, never the corpus a run grows.
"""

import re
import shutil
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def definition_lines(data):
    lines = data.split(b"\x1a")[0].replace(b"\r", b"").split(b"\n")
    return [line for line in lines if line and not line.startswith(b"#")]


def first_year(line):
    fields = line.split(b",")
    match = re.match(rb"\s*(-?\d+)", fields[3]) if len(fields) > 3 else None
    return int(match.group(1)) if match and abs(int(match.group(1))) < 2**31 else 2003


def holiday_def(shipped, fixtures):
    # The file's lines, one for each month and day rule, evaluated in their
    # first year; then the edge cases of the tests.
    seen = set()
    lines = []
    for line in definition_lines(shipped) + [l for f in fixtures for l in definition_lines(f)]:
        fields = line.split(b",")
        shape = (tuple(fields[1:3]), len(fields) > 4 and fields[4] == b"")
        if shape not in seen:
            seen.add(shape)
            lines.append(line)
    lines += [
        b"A,1,d1,2000,,2001",
        b"A,1,d1,99999999999,",
        b"A, \t7x,d 21z,\t2003 ,2003 y",
        b"A,65539,d3,2003,",
        b"A,7,d-4294967295,2003,",
        b"A,9,d31,2003,",
        b"A,1,w1d0,2003,",
        b"A,4,w5d2,2009,",
        b"A,1,w99999999999d2,2003,",
        b"A,3,eqxfoo,2000,",
        b"A,6,eqx,2000,",
        b"A,3,EQX,2003,",
        b"A,7, d21,2003,",
    ]
    for i, line in enumerate(lines):
        write("holiday_def", f"line_{i:03}", struct.pack("<i", first_year(line)) + line)
    write("holiday_def", "equinox_2099", struct.pack("<i", 2099) + b"A,9,eqx,1,")
    write("holiday_def", "year_low_16_bits", struct.pack("<i", 65536 + 2003) + b"A,1,d1,1,")


def holiday_list(shipped, fixtures):
    for year in (1928, 1948, 2003, 2019, 2099):
        write("holiday_list", f"nalo_ja_{year}", struct.pack("<h", year) + shipped)
    for name, data in fixtures.items():
        write("holiday_list", name, struct.pack("<h", 2003) + data)
    small = {
        "lf_line_ends": b"Marine,7,w3d2,2003,\nNewYear,1,d1,1948,\n",
        "cr_only": b"bad\rbad\rbad\r",
        "ctrl_z": b"Marine,7,w3d2,2003,\n\x1aNewYear,1,d1,1948,\nbad\n",
        "ctrl_z_ends_a_line": b"Marine,7,w3d2,2003,\x1a1999\n",
        "comments_and_bad_line": b"# one\n#two\n\nbad\n",
        "no_such_day_in_the_middle": b"Marine,7,w3d2,2003,\nbad\nFeb30,2,d30,2003,\nNewYear,1,d1,1948,\n",
        "last_line_no_such_day": b"Feb30,2,d30,2003,",
    }
    for name, data in small.items():
        write("holiday_list", name, struct.pack("<h", 2003) + data)


def check(shipped, fixtures):
    write("check", "nalo_ja", shipped)
    for name, data in fixtures.items():
        write("check", name, data)
    small = {
        "lenient_readings": b"a,65537,d1,2024,\nb,1,d65538,2024,\nc,1,w65537d2,2024,\nd,1,w1d0,2024,\n"
                            b"f,1,w1d1x,2024,\ng,1.5,d3,2024,\nh,1,d 4,2024,\ni,1,d+5,2024,\nj,1,EQX,abc,\n"
                            b"k,1,W2D2,2024,x\n,1,d1,2024,\nm\tn,2,d29,2024,\no,-1,d1,2024,\np,1,d1\0,2024,\n",
        "utf16_no_mark": "A,1,d1,1948,\n".encode("utf-16-le"),
        "duplicates": b"A,1,d1,1900,\nB,1,d1,1900,\nC,1,w1d1,1900,\nD,1,w1d2,1900,\n",
    }
    for name, data in small.items():
        write("check", name, data)


# The ini_file target reads with FuzzedDataProvider: strings from the front,
# each ended by a backslash and another byte (a doubled backslash stands for
# one); integers from the back, the first one read standing last.
NAMES = [b"Window", b"Left", b"Top", b"Width", b"Height", b"WINDOW", b"left", b"Other", b"\x83\x41\x83\x5d", b"\x83\x61"]


def fdp_string(s):
    return s.replace(b"\\", b"\\\\") + b"\\\n"


def ini_input(text, writes, through_file=False):
    front = fdp_string(text)
    back = [0 if through_file else 1]  # in the order read, from the end
    for section, key, value in writes:
        for name in (section, key):
            if name in NAMES:
                back.append(NAMES.index(name))
            else:
                back.append(len(NAMES))
                front += fdp_string(name)
        back += list(((value + 2**31) % 2**32).to_bytes(4, "big"))
    return front + bytes(reversed(back))


def ini_file():
    messy = b'; settings\r\n[Other]\nLeft=1\r[window]\r\n  LEFT = 3\r\n\r\n; \x83\x5d\x83\x41\n[Last]\r\nA="x"'
    bounds = [(b"Window", b"Left", 287), (b"Window", b"Top", 172), (b"Window", b"Width", 280), (b"Window", b"Height", 320)]
    seeds = {
        "first_save": (b"", bounds, False),
        "messy_file": (messy, bounds + [(b"New", b"Width", 280)], True),
        "replace_in_place": (b"[window]\n  lEFT = 300 \n", [(b"Window", b"Left", 5)], False),
        "quoted_values": (b"[Window]\r\nLeft='300'\r\nTop=\" 5 \"\r\n", [(b"Window", b"Left", -8)], False),
        "cr_only": (b"[Window]\rLeft=1\r", [(b"Window", b"Top", 5)], False),
        "no_final_line_end": (b"[Window]\r\nLeft=1", [(b"Window", b"Top", 5), (b"Other", b"A", 1)], False),
        "hex_values": (b"[Window]\r\nLeft=0x200\r\nTop=$200\r\nWidth=x7FFFFFFF\r\n", [(b"WINDOW", b"left", -2**31)], False),
        "section_name_to_last_bracket": (b"[Win]dow]\r\nLeft=5\r\n[Window\r\n", [(b"Win]dow", b"Left", 2**31 - 1)], False),
        "double_byte_names": (b"[\x83\x41\x83\x5d]\r\nLeft=5\r\n[\x83\x5d\r\n", [(b"\x83\x41\x83\x5d", b"Left", 1), (b"\x83\x61", b"Top", 2)], True),
        "comments_and_keys_outside": (b"Left=1\r\n;[Window]\r\n[Window]\r\n;Left=1\r\n[Other]\r\n", [(b"Window", b"Left", 5)], False),
        "names_refused": (b"[Window]\r\nLeft=1\r\n", [(b" Window", b"Left", 1), (b"Window", b"Le=ft", 2), (b"Window", b";Left", 3)], True),
    }
    for name, (text, writes, through_file) in seeds.items():
        write("ini_file", name, ini_input(text, writes, through_file))


HYO = b"\x95\x5c"  # a double-byte character whose second byte is a backslash
PATHS = [
    b"C:\\Tools\\TWNalo.exe", b"C:\\dir\\name.ext", b"C:\\a.b\\file", b"a.tar.gz", b"name", b".profile",
    b"C:\\dir\\.profile", b"name.", b"C:\\dir\\", b"C:name.txt", b"C:", b"C:/dir/file.txt", b"",
    b"C:\\dir\\" + HYO + b".exe", b"C:\\dir\\" + HYO, b"x" + HYO, b"\x81:", b"\x81\x95\\",
    b"C:\\Program Files\\TWNalo\\\x95", b"/opt/twnalo/TWNalo", b"/opt/twnalo-1.0/TWNalo", b"/opt/twnalo/TWNalo.bin",
    b"/home/user/.twnalo", "/srv/祝/休日.exe".encode(), b"/mnt/c:\\name.exe", b"c:name", b"/TWNalo", b"/opt/twnalo/",
]


def path_string():
    for i, path in enumerate(PATHS):
        arg = b"ini" if i % 2 == 0 else b"Nalo_ja.csv"
        write("path_string", f"path_{i:02}", path + b"\0" + arg + b"\0" + bytes([ord(":") - 1]))


def official_list(official_fixtures):
    for name, data in official_fixtures.items():
        write("official_list", name, data)
    small = {
        "utf8_bom_lf": "\ufeff国民の祝日・休日月日,国民の祝日・休日名称\n1955/1/1,元日\n2019/5/1,休日（祝日扱い）\n".encode(),
        "zero_padded_and_iso": "date,name\r\n1955/01/01,元日\r\n2026-09-22,\"休日\"\r\n\r\n".encode(),
        "no_comma": b"h,n\n1955/1/1,a\n1955/1/15\n",
        "year_outside": b"2100/1/1,a\n",
        "not_a_date": b"1955/1-1,a\n55/1/1,b\n",
    }
    for name, data in small.items():
        write("official_list", name, data)


# The annotate target: a byte of flags (1: --header, 2: the date in column
# 2, 4: code page 932), a byte that seeds the pieces' sizes, then the CSV.
def annotate():
    sjis_rows = "".join(f'2026/5/{d},"ノート, A4 {d}"\r\n' for d in range(1, 32)).encode("cp932")
    cases = {
        "header_lf": (1, "date,memo\n2026-05-06,\"a\nb\"\n2026-05-07,x\n".encode()),
        "crlf_doubled_quote": (0, b'2026-05-07,"say ""hi"""\r\n2026/5/6\r\n'),
        "cr_only": (0, b"2026-05-06,a\r2026-05-07,b\r\r2026/5/7"),
        "bom_column_2": (3, "\ufeffn,date\n1,20260506\n2,2099-12-31\n3\n".encode()),
        "shift_jis": (5, "日付,品名\r\n".encode("cp932") + sjis_rows),
        "unterminated": (0, b'2026-05-07,x\n2026-05-08,"abc\n'),
        "empty_lines_no_end": (0, b"\n\n2026-05-06\r\n\r\n2026-05-06"),
    }
    for name, (flags, csv) in cases.items():
        for seed in (0, 7):
            write("annotate", f"{name}_{seed}", bytes([flags, seed]) + csv)


def calendar_page(shipped):
    names = [line.split(b",")[0] for line in definition_lines(shipped)]
    write("calendar_page", "shipped_names_2026", bytes([126]) + b"\n".join(names[:40]))
    write("calendar_page", "markup_2019", bytes([119]) + b"<script>&amp;\"'</script>\n<li>\n]]>")
    write("calendar_page", "controls_2000", bytes([100]) + b"a\x00b\x1b[2J\n\xc2\x9b\x7f\n\xef\xbf\xbe\xef\xb7\x90")
    write("calendar_page", "cp932_1900", bytes([0]) + "元日".encode("cp932") + b"\n\xe3\x81")


def twnalo(shipped, fixtures):
    # flags (bit 0 lenient, bit 1 Japanese), the weekmask (bit 0 Monday), the file
    write("twnalo", "shipped_mon_fri", bytes([0, 0x1F]) + shipped)
    write("twnalo", "shipped_lenient_japanese_sun", bytes([3, 0x3F]) + shipped)
    write("twnalo", "shipped_no_workday", bytes([0, 0]) + shipped)
    for name in ("bad_lines", "no_such_day", "upper_case_eqx", "year_end", "company_day_feb29", "english"):
        write("twnalo", f"{name}_strict", bytes([0, 0x1F]) + fixtures[name])
        write("twnalo", f"{name}_lenient", bytes([1, 0x5B]) + fixtures[name])


def main():
    shipped = (ROOT / "data" / "Nalo_ja.csv").read_bytes()
    fixture_dir = ROOT / "tests" / "cli" / "fixtures"
    fixtures = {p.stem: p.read_bytes() for p in sorted(fixture_dir.glob("*.csv")) if not p.stem.startswith("official")}
    official_fixtures = {p.stem: p.read_bytes() for p in sorted(fixture_dir.glob("official*.csv"))}
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    holiday_def(shipped, list(fixtures.values()))
    holiday_list(shipped, fixtures)
    check(shipped, fixtures)
    ini_file()
    path_string()
    official_list(official_fixtures)
    annotate()
    calendar_page(shipped)
    twnalo(shipped, fixtures)
    return 0


if __name__ == "__main__":
    sys.exit(main())
