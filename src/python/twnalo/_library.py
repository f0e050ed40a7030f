"""libtwnalo through ctypes: the C contract of twnalo.h, and nothing more.

ctypes rather than cffi: it comes with Python, so the package needs no
compiler at install and no module of its own beyond numpy. Every call hands
numpy's buffers to the library as they are (a day is an int64 count since
1970-01-01 on both sides), and ctypes lets go of the GIL during each call.
"""

import ctypes
import os
import sys

# The major version this package is written against: the soname's.
MAJOR = 1

OK = 0
E_ARG = -1
E_READ = -2
E_RULES = -3
E_RANGE = -4
E_BUFFER = -5
E_NOMEM = -6
E_INTERNAL = -7

LENIENT = 1
JAPANESE = 2

ROLL_RAISE = 0
ROLL_FORWARD = 1
ROLL_BACKWARD = 2
ROLL_MODIFIED_FOLLOWING = 3
ROLL_MODIFIED_PRECEDING = 4

# The covered days as the library counts them (1900-01-01, 2099-12-31).
FIRST_DAY = -25567
LAST_DAY = 47481


class Holiday(ctypes.Structure):
    _fields_ = [
        ("day", ctypes.c_int64),
        ("name", ctypes.c_char_p),
        ("name_en", ctypes.c_char_p),
        ("file", ctypes.c_char_p),
        ("line", ctypes.c_int32),
    ]


class Rules(ctypes.Structure):
    """The opaque twnalo_rules."""


RulesPointer = ctypes.POINTER(Rules)
_void = ctypes.c_void_p
_size = ctypes.c_size_t

_PROTOTYPES = {
    "twnalo_open": (ctypes.c_int, [ctypes.POINTER(RulesPointer), ctypes.c_char_p,
                                   ctypes.POINTER(ctypes.c_char_p), _size, ctypes.c_uint]),
    "twnalo_open_bytes": (ctypes.c_int, [ctypes.POINTER(RulesPointer), ctypes.c_char_p, _size,
                                         ctypes.c_char_p, ctypes.c_uint]),
    "twnalo_close": (None, [RulesPointer]),
    "twnalo_last_error": (ctypes.c_char_p, []),
    "twnalo_last_error_location": (None, [ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_int32)]),
    "twnalo_holidays": (ctypes.c_int, [RulesPointer, ctypes.c_int32, ctypes.c_int32,
                                       ctypes.POINTER(Holiday), _size, ctypes.POINTER(_size)]),
    "twnalo_is_holiday": (ctypes.c_int, [RulesPointer, _void, _size, _void]),
    "twnalo_is_busday": (ctypes.c_int, [RulesPointer, _void, _size, ctypes.c_uint8, _void]),
    "twnalo_busday_offset": (ctypes.c_int, [RulesPointer, _void, _void, _size, ctypes.c_int,
                                            ctypes.c_uint8, _void]),
    "twnalo_busday_count": (ctypes.c_int, [RulesPointer, _void, _void, _size, ctypes.c_uint8, _void]),
    "twnalo_why_json": (ctypes.c_int, [RulesPointer, ctypes.c_int64, ctypes.c_char_p, _size,
                                       ctypes.POINTER(_size)]),
    "twnalo_version": (ctypes.c_char_p, []),
}


def _candidates():
    """Where the library may be, first to last: TWNALO_LIBRARY (a build
    tree's tests and users set it), then the system's loader, which finds
    the installed package's library with no path set."""
    named = os.environ.get("TWNALO_LIBRARY")
    if named:
        return [named]
    return ["twnalo.dll"] if sys.platform == "win32" else ["libtwnalo.so.%d" % MAJOR]


def _load():
    errors = []
    for candidate in _candidates():
        try:
            lib = ctypes.CDLL(candidate)
            break
        except OSError as error:
            errors.append(str(error))
    else:
        raise ImportError(
            "twnalo: cannot load libtwnalo (%s); install the Debian package libtwnalo1, "
            "or set TWNALO_LIBRARY to the library's path" % "; ".join(errors))
    for name, (restype, argtypes) in _PROTOTYPES.items():
        function = getattr(lib, name)
        function.restype = restype
        function.argtypes = argtypes
    version = lib.twnalo_version().decode("ascii")
    if version.split(".")[0] != str(MAJOR):
        raise ImportError("twnalo: libtwnalo %s found, this package needs version %d" % (version, MAJOR))
    return lib


lib = _load()


def last_error():
    """The library's message of its last failure in this thread."""
    message = lib.twnalo_last_error()
    return message.decode("utf-8", "replace") if message else ""


def last_error_location():
    """The file and line of the library's last failure in this thread: the
    path as opened (None for no file) and the line from 1 (None for the
    file as a whole)."""
    file = ctypes.c_char_p()
    line = ctypes.c_int32()
    lib.twnalo_last_error_location(ctypes.byref(file), ctypes.byref(line))
    return (os.fsdecode(file.value) if file.value else None), (line.value or None)


def address(array):
    """The address of a contiguous ndarray's first element, as the calls take it."""
    return array.__array_interface__["data"][0]
