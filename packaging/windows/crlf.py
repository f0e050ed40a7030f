"""crlf.py SOURCE TARGET: copies a text file with its line ends made CR LF."""
import sys

text = open(sys.argv[1], "rb").read().replace(b"\r\n", b"\n")
open(sys.argv[2], "wb").write(text.replace(b"\n", b"\r\n"))
