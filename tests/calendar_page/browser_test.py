#!/usr/bin/python3
"""The calendar page as a browser shows and prints it.

Usage: browser_test.py NALO SHIPPED_FILE SVG_DTD [--screenshot OUT.png]

nalo calendar 2026 is read by html5lib with strict errors (valid HTML,
nothing fetched from elsewhere), printed to PDF by Debian's headless
chromium (one A4 landscape page, by pdfinfo) and shot at screen size: the
pixels of every holiday's day cell are red, of each other Saturday blue, of
the other days neither. Where the cells lie is read from the same page as
chromium lays it out, through a copy with a script that writes each cell's
box into the document, dumped with --dump-dom: the page itself has no
script. The SVG picture is held against the SVG 1.1 declarations of what it
uses (xmllint). --screenshot keeps the shot (docs/calendar.png).
"""

import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import html5lib
from PIL import Image

NALO, SHIPPED, SVG_DTD = sys.argv[1:4] if len(sys.argv) >= 4 else (None,) * 3
SCREENSHOT = sys.argv[sys.argv.index("--screenshot") + 1] if "--screenshot" in sys.argv else None
YEAR = "2026"
# CSS pixels: a screen of a common width, and the height the page takes
# there.
WINDOW = (1184, 1100)
CHROMIUM = shutil.which("chromium")
TMP = tempfile.mkdtemp(prefix="twnalo_browser_")


def nalo(*args):
    return subprocess.run([NALO, "--file", SHIPPED, *args], check=True, capture_output=True).stdout


def holiday_count(year):
    return len(nalo("--format", "csv", year).decode().splitlines()) - 1


def chromium(url, *args):
    """Runs headless chromium on url in a profile of its own; its output."""
    profile = tempfile.mkdtemp(dir=TMP)
    command = [CHROMIUM, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--hide-scrollbars",
               "--force-device-scale-factor=1", "--user-data-dir=" + profile, *args, url]
    # Its sandbox refuses root; everyone else keeps it.
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    done = subprocess.run(command, capture_output=True, timeout=120, env={**os.environ, "HOME": profile})
    if done.returncode != 0:
        raise AssertionError("chromium failed: " + done.stderr.decode(errors="replace")[-2000:])
    return done.stdout


def write(name, data):
    path = os.path.join(TMP, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def file_url(path):
    return "file://" + path


# Writes each day cell's box, in CSS pixels, into the html element.
LAYOUT_SCRIPT = b"""<script>
const boxes = {};
for (const cell of document.querySelectorAll("td[data-date]")) {
  const r = cell.getBoundingClientRect();
  boxes[cell.dataset.date] = [r.left, r.top, r.right, r.bottom];
}
document.documentElement.setAttribute("data-boxes", JSON.stringify(boxes));
</script>
"""


# Writes what a reader meets into the html element: whether the page is
# wider than the window, each holiday's line boxes and whether its text is
# cut, its type in CSS pixels, and whether it lies inside its month and
# the months inside the sheet.
READING_SCRIPT = b"""<script>
const items = [];
for (const li of document.querySelectorAll("li")) {
  const r = li.getBoundingClientRect(), month = li.closest("section").getBoundingClientRect();
  // The name, the item's last text: a box for each line it takes.
  const range = document.createRange();
  range.selectNodeContents(li.lastChild);
  items.push({text: li.textContent, lines: range.getClientRects().length,
              cut: li.scrollWidth > li.clientWidth, size: parseFloat(getComputedStyle(li).fontSize),
              inside: r.left >= month.left - 0.5 && r.right <= month.right + 0.5 && r.bottom <= month.bottom + 0.5});
}
const sheet = document.querySelector(".sheet").getBoundingClientRect();
const months = [...document.querySelectorAll("section")].map(m => m.getBoundingClientRect());
document.documentElement.setAttribute("data-reading", JSON.stringify({
  page_width: document.documentElement.scrollWidth, window_width: window.innerWidth,
  sheet: [sheet.width, sheet.height],
  months_inside: months.every(m => m.right <= sheet.right + 0.5 && m.bottom <= sheet.bottom + 0.5),
  items}));
</script>
"""

# A4 landscape at 96 CSS pixels an inch, and 8 pt.
A4_PIXELS = (1123, 794)
EIGHT_POINTS = 8 * 96 / 72


def as_printed(html):
    """The page with its print rules for every medium and its screen rules
    for none, so that a window lays it out as the paper does."""
    return html.replace(b"@media print", b"@media all").replace(b"@media screen", b"@media not all")


def red(p):
    return p[0] >= 150 and p[1] <= 90 and p[2] <= 90


def blue(p):
    return p[2] >= 150 and p[0] <= 90 and p[1] <= 140


class CalendarPageInABrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if CHROMIUM is None:
            raise AssertionError("no chromium on PATH: scripts/setup.sh installs Debian's chromium")
        cls.html = nalo("calendar", YEAR)
        cls.page = write("calendar.html", cls.html)
        listing = nalo("--format", "csv", YEAR).decode().splitlines()[1:]
        cls.holidays = sorted({row.split(",")[0] for row in listing})

    def test_valid_html_with_nothing_from_elsewhere(self):
        parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
        document = parser.parse(self.html)  # raises on the first parse error
        self.assertEqual(parser.errors, [])
        for element in document.iter():
            self.assertNotIn(element.tag, ("script", "img", "link", "iframe", "object", "embed"))
            for name in ("src", "href", "srcset", "data"):
                self.assertNotIn(name, element.attrib, element.tag)
        style = "".join(e.text or "" for e in document.iter("style"))
        self.assertNotIn("url(", style)
        self.assertNotIn("@import", style)
        self.assertIn("@page { size: A4 landscape", style)

    def test_prints_on_one_a4_landscape_page(self):
        # 2019's May holds six holidays, the most of a month; 1989's title
        # names two eras.
        for year in (YEAR, "2019", "1989"):
            with self.subTest(year=year):
                page = self.page if year == YEAR else write(year + ".html", nalo("calendar", year))
                pdf = os.path.join(TMP, year + ".pdf")
                chromium(file_url(page), "--no-pdf-header-footer", "--print-to-pdf=" + pdf)
                info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
                self.assertRegex(info, r"(?m)^Pages:\s+1$")
                size = re.search(r"(?m)^Page size:\s+([\d.]+) x ([\d.]+) pts", info)
                width, height = float(size.group(1)), float(size.group(2))
                # A4 is 297 mm by 210 mm: 841.9 by 595.3 points.
                self.assertAlmostEqual(width, 841.9, delta=1.5)
                self.assertAlmostEqual(height, 595.3, delta=1.5)

    def reading(self, html, window):
        marked = html.replace(b"</body>", READING_SCRIPT + b"</body>")
        self.assertNotEqual(marked, html)
        dom = chromium(file_url(write("reading.html", marked)), "--window-size=%d,%d" % window, "--dump-dom")
        return json.loads(html5lib.parse(dom.decode(), namespaceHTMLElements=False).get("data-reading"))

    def assert_names_whole(self, items, count):
        self.assertEqual(len(items), count)
        for item in items:
            with self.subTest(item=item["text"]):
                self.assertEqual(item["lines"], 1, "broken across lines")
                self.assertFalse(item["cut"], "cut short")
                self.assertTrue(item["inside"], "outside its month")

    def test_screen_fits_the_window_and_no_name_breaks(self):
        # 2019 has 即位礼正殿の儀 and May's six holidays; 1959's 皇太子明仁親王の
        # 結婚の儀 is the longest name; 1928's November holds five.
        for year in ("2019", "1959", "1928"):
            html, count = nalo("calendar", year), holiday_count(year)
            # Headless chromium's window is 500 wide at least.
            for width in (1000, 1184, 1600, 1499, 900, 899, 800, 660, 659, 600, 500):
                with self.subTest(year=year, width=width):
                    seen = self.reading(html, (width, 900))
                    self.assertEqual(seen["window_width"], width)
                    self.assertLessEqual(seen["page_width"], width, "scrolls sideways")
                    self.assert_names_whole(seen["items"], count)

    def test_print_layout_keeps_names_whole_at_8_points(self):
        for year in ("2019", "1959", "1928", YEAR):
            with self.subTest(year=year):
                seen = self.reading(as_printed(nalo("calendar", year)), A4_PIXELS)
                count = holiday_count(year)
                # 281 mm by 192 mm: the sheet less its margins.
                self.assertAlmostEqual(seen["sheet"][0], 281 * 96 / 25.4, delta=1)
                self.assertAlmostEqual(seen["sheet"][1], 192 * 96 / 25.4, delta=1)
                self.assertTrue(seen["months_inside"])
                self.assert_names_whole(seen["items"], count)
                for item in seen["items"]:
                    self.assertGreaterEqual(item["size"], EIGHT_POINTS - 0.01, item["text"])

    def test_print_lists_a_crowded_month_in_two_columns(self):
        # A user's own file that makes twelve days of June off, more than
        # the lines below a month's table; in two columns a name of four
        # characters stays whole (a longer one is cut with an ellipsis).
        days = "".join("夏季休業,6,d%d,1900,\n" % d for d in range(1, 13))
        also = write("crowded.csv", days.encode())
        html = subprocess.run([NALO, "--file", SHIPPED, "--also", also, "calendar", YEAR], check=True,
                              capture_output=True).stdout
        self.assertEqual(html.count(b'<ul class="many">'), 1)
        seen = self.reading(as_printed(html), A4_PIXELS)
        self.assertTrue(seen["months_inside"])
        self.assert_names_whole(seen["items"], holiday_count(YEAR) + 12)
        for item in seen["items"]:
            self.assertGreaterEqual(item["size"], EIGHT_POINTS - 0.01, item["text"])

    def test_holidays_red_saturdays_blue_in_the_shot(self):
        marked = self.html.replace(b"</body>", LAYOUT_SCRIPT + b"</body>")
        self.assertNotEqual(marked, self.html)
        window = "--window-size=%d,%d" % WINDOW
        dom = chromium(file_url(write("marked.html", marked)), window, "--dump-dom").decode()
        boxes = json.loads(html5lib.parse(dom, namespaceHTMLElements=False).get("data-boxes"))
        self.assertEqual(len(boxes), 365)
        shot_path = os.path.join(TMP, "calendar.png")
        chromium(file_url(self.page), window, "--screenshot=" + shot_path)
        shot = Image.open(shot_path).convert("RGB")
        self.assertEqual(shot.size, WINDOW)
        if SCREENSHOT:
            shutil.copyfile(shot_path, SCREENSHOT)

        def pixels(date):
            left, top, right, bottom = boxes[date]
            self.assertLessEqual(right, WINDOW[0], date)
            self.assertLessEqual(bottom, WINDOW[1], date)
            return [shot.getpixel((x, y)) for x in range(int(left) + 1, int(right) - 1)
                    for y in range(int(top) + 1, int(bottom) - 1)]

        for date in sorted(boxes):
            with self.subTest(date=date):
                cell = pixels(date)
                reds, blues = sum(map(red, cell)), sum(map(blue, cell))
                saturday = datetime.date.fromisoformat(date).weekday() == 5
                sunday = datetime.date.fromisoformat(date).weekday() == 6
                if date in self.holidays or sunday:
                    self.assertGreaterEqual(reds, 5, "not red")
                    self.assertEqual(blues, 0)
                elif saturday:
                    self.assertGreaterEqual(blues, 5, "not blue")
                    self.assertEqual(reds, 0)
                else:
                    self.assertEqual((reds, blues), (0, 0), "coloured")
        self.assertEqual(len(self.holidays), 18)  # 2026's, 振替休日 and 国民の休日 among them

    def test_svg_is_valid(self):
        svg = write("calendar.svg", nalo("calendar", YEAR, "--format", "svg"))
        done = subprocess.run(["xmllint", "--noout", "--nonet", "--dtdvalid", SVG_DTD, svg],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")


if __name__ == "__main__":
    try:
        unittest.main(argv=sys.argv[:1])
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
