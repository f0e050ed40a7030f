/*
 * twnalo.h: the national holidays of Japan, 1900 to 2099, as a C library.
 *
 * The holidays come from a rule file (the one shipped with the library, or
 * one of your own in the same format, with more files added), read once by
 * twnalo_open into a twnalo_rules handle; every question is then answered
 * from memory. The contract is C99, usable from C and C++: status codes,
 * results through pointers into the caller's buffers, no exception and no
 * C++ type crossing it.
 *
 * Days are int64_t counts of days since 1970-01-01, the unit of numpy's
 * datetime64[D] and of std::chrono::sys_days: 1900-01-01 is -25567 and
 * 2099-12-31 is 47481 (TWNALO_FIRST_DAY, TWNALO_LAST_DAY). A day outside
 * them is TWNALO_E_RANGE, and the message names the first such index.
 *
 * Every function returns TWNALO_OK (0) or a negative status, and on failure
 * leaves a message for twnalo_last_error in the calling thread. The library
 * writes nothing to standard output or error, never ends the process, and
 * keeps no global state but each thread's last message. An open
 * twnalo_rules is immutable: any number of threads may use one at once;
 * only twnalo_close must wait until no other call on it is running.
 */
#ifndef TWNALO_H
#define TWNALO_H

#include <stddef.h>
#include <stdint.h>

#define TWNALO_VERSION_MAJOR 1
#define TWNALO_VERSION_MINOR 0
#define TWNALO_VERSION_PATCH 0

/* The one mark of what the library exports. A program that links the
 * library statically on Windows defines TWNALO_STATIC. */
#if defined(_WIN32)
#  if defined(TWNALO_BUILDING)
#    define TWNALO_API __declspec(dllexport)
#  elif defined(TWNALO_STATIC)
#    define TWNALO_API
#  else
#    define TWNALO_API __declspec(dllimport)
#  endif
#elif defined(TWNALO_BUILDING) && defined(__GNUC__)
#  define TWNALO_API __attribute__((visibility("default")))
#else
#  define TWNALO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes: TWNALO_OK or one of the negative errors. */
enum {
    TWNALO_OK = 0,
    TWNALO_E_ARG = -1,      /* a NULL pointer, an unknown flag, roll or weekmask, a day off under TWNALO_ROLL_RAISE */
    TWNALO_E_READ = -2,     /* a rule file that cannot be read, or is larger than the bound */
    TWNALO_E_RULES = -3,    /* a malformed line, a day that does not exist, a doubtful reading */
    TWNALO_E_RANGE = -4,    /* a day or year outside 1900-01-01 to 2099-12-31, or an answer that would be */
    TWNALO_E_BUFFER = -5,   /* the caller's buffer is too small; the size needed is given */
    TWNALO_E_NOMEM = -6,    /* out of memory */
    TWNALO_E_INTERNAL = -7  /* a bug of the library: its message says where */
};

/* Flags of twnalo_open and twnalo_open_bytes. */
enum {
    /* Reads as the window does: malformed lines are skipped, a day that
     * does not exist ends its year's listing, doubtful readings pass. */
    TWNALO_LENIENT = 1u << 0,
    /* Words the messages of this open, and of every call on its handle,
     * in Japanese. */
    TWNALO_JAPANESE = 1u << 1
};

/* Rolls of twnalo_busday_offset, as numpy's busday_offset names them. */
enum {
    TWNALO_ROLL_RAISE = 0,           /* a day off is an error (TWNALO_E_ARG) */
    TWNALO_ROLL_FORWARD = 1,         /* the next working day: numpy's following */
    TWNALO_ROLL_BACKWARD = 2,        /* the working day before: numpy's preceding */
    TWNALO_ROLL_MODIFIED_FOLLOWING = 3, /* the next, unless in another month: then the one before */
    TWNALO_ROLL_MODIFIED_PRECEDING = 4, /* the one before, unless in another month: then the next */
    TWNALO_ROLL_FOLLOWING = TWNALO_ROLL_FORWARD,
    TWNALO_ROLL_PRECEDING = TWNALO_ROLL_BACKWARD
};

/* The covered days and years. */
#define TWNALO_FIRST_DAY INT64_C(-25567) /* 1900-01-01 */
#define TWNALO_LAST_DAY INT64_C(47481)   /* 2099-12-31 */
#define TWNALO_FIRST_YEAR 1900
#define TWNALO_LAST_YEAR 2099

/* Weekmask: bit 0 Monday ... bit 6 Sunday, a set bit a working day
 * (numpy's order). Monday to Friday: */
#define TWNALO_WEEKMASK_MON_FRI 0x1F

/* The rule files read, with every covered year's holidays. Opaque. */
typedef struct twnalo_rules twnalo_rules;

/* One holiday of a listing. The strings are UTF-8, owned by the
 * twnalo_rules that listed them and valid until twnalo_close. */
typedef struct twnalo_holiday {
    int64_t day;         /* days since 1970-01-01 */
    const char* name;    /* the rule line's first field */
    const char* name_en; /* its sixth field, the English name; name where it has none */
    const char* file;    /* the rule file: the path opened, or the name given to twnalo_open_bytes */
    int32_t line;        /* the rule line, from 1 */
} twnalo_holiday;

/* Reads the rule file at path (NULL: the rules shipped with the library,
 * found from the library's own place, installed or in its build tree) and
 * the also_count files of also (may be NULL when also_count is 0), as
 * `nalo --file PATH --also ...` reads them: each at most 24 KiB, UTF-8 or
 * code page 932, a file named twice read once. A holiday of every covered
 * year is listed now. On success *out owns a handle for twnalo_close; on
 * failure *out is NULL and the status is TWNALO_E_READ (a file that cannot
 * be read), TWNALO_E_RULES (a malformed line, a day that does not exist, or
 * a line read otherwise than written: the message names the file and line;
 * TWNALO_LENIENT lets them pass), TWNALO_E_ARG, or TWNALO_E_NOMEM. Any
 * number of threads may open at once; each handle is its own. */
TWNALO_API int twnalo_open(twnalo_rules** out, const char* path, const char* const* also, size_t also_count,
                           unsigned flags);

/* twnalo_open over size bytes in memory, a rule file's content (copied;
 * bytes may be freed on return). name, which may be NULL ("(bytes)"), is
 * what messages and twnalo_holiday.file call them. The same errors but
 * TWNALO_E_READ for more than 24 KiB; any thread. */
TWNALO_API int twnalo_open_bytes(twnalo_rules** out, const void* bytes, size_t size, const char* name,
                                 unsigned flags);

/* Frees rules and every string it handed out. NULL is allowed. No other
 * call on rules may run at the same time or after. */
TWNALO_API void twnalo_close(twnalo_rules* rules);

/* The message of the last failure in this thread, UTF-8, naming the file
 * and line where there is one; "" when none failed yet. Owned by the
 * library, valid until this thread's next call; another thread's failures
 * never change it. */
TWNALO_API const char* twnalo_last_error(void);

/* Where the last failure in this thread was found, for a program that
 * shows it in its own words: *file the rule file (the path opened, or the
 * name given to twnalo_open_bytes; "" for a failure about no file) and
 * *line its line, from 1 (0 for the file as a whole, or no file). Either
 * pointer may be NULL. Valid as twnalo_last_error's message is. */
TWNALO_API void twnalo_last_error_location(const char** file, int32_t* line);

/* The holidays of first_year to last_year (each 1900 to 2099, first_year
 * not after last_year) in nalo's order: year by year, in each the main
 * file's holidays and then each added file's, each in its file's order.
 * Fills out[0 .. min(count, capacity)) and sets *count to the number there
 * are; when capacity is too small, out holds what fits and the status is
 * TWNALO_E_BUFFER (capacity 0 with out NULL asks for the number). Years
 * outside 1900-2099 are TWNALO_E_RANGE, first_year after last_year
 * TWNALO_E_ARG. The strings are owned by rules. Any thread, on a shared
 * handle too. */
TWNALO_API int twnalo_holidays(const twnalo_rules* rules, int32_t first_year, int32_t last_year,
                               twnalo_holiday* out, size_t capacity, size_t* count);

/* out[i] = 1 where days[i] is a holiday, else 0, for i < n (the caller's
 * arrays; NULL only when n is 0). A day outside the covered ones is
 * TWNALO_E_RANGE, out filled before it. Any thread, on a shared handle too. */
TWNALO_API int twnalo_is_holiday(const twnalo_rules* rules, const int64_t* days, size_t n, uint8_t* out);

/* out[i] = 1 where days[i] is a working day by weekmask and not a holiday,
 * else 0: numpy's is_busday. weekmask 0, or with bit 7, is TWNALO_E_ARG; a
 * day outside, TWNALO_E_RANGE. Any thread, on a shared handle too: the
 * first call with a weekmask makes its calendar (some microseconds), once. */
TWNALO_API int twnalo_is_busday(const twnalo_rules* rules, const int64_t* days, size_t n, uint8_t weekmask,
                                uint8_t* out);

/* numpy's busday_offset: out[i] = days[i] rolled by roll to a working day,
 * then offsets[i] working days on (back when negative). Under
 * TWNALO_ROLL_RAISE a day off is TWNALO_E_ARG; an answer, or the rolled
 * day, outside the covered days is TWNALO_E_RANGE. On an error out is
 * filled before the index named only. Any thread, on a shared handle too. */
TWNALO_API int twnalo_busday_offset(const twnalo_rules* rules, const int64_t* days, const int64_t* offsets,
                                    size_t n, int roll, uint8_t weekmask, int64_t* out);

/* numpy's busday_count: out[i] = the working days in [begin[i], end[i]),
 * negative (minus those of [end[i], begin[i])) when end[i] < begin[i]. As
 * the end is left out, either bound may be the day after the last covered
 * one, 2100-01-01 (TWNALO_LAST_DAY + 1); beyond it, TWNALO_E_RANGE. Any
 * thread, on a shared handle too. */
TWNALO_API int twnalo_busday_count(const twnalo_rules* rules, const int64_t* begin, const int64_t* end, size_t n,
                                   uint8_t weekmask, int64_t* out);

/* What `nalo why --format json DAY` prints for day, NUL-terminated: the
 * array of one object a holiday on it (date, name, file, line, text, rule,
 * reason), or of one object naming the next holiday for a day without one.
 * *needed (when needed is not NULL) is the size it takes, NUL included;
 * when size is smaller, buf holds what fits, NUL-terminated when size > 0,
 * and the status is TWNALO_E_BUFFER (buf may be NULL when size is 0). A day
 * outside the covered ones is TWNALO_E_RANGE. Any thread, on a shared
 * handle too. */
TWNALO_API int twnalo_why_json(const twnalo_rules* rules, int64_t day, char* buf, size_t size, size_t* needed);

/* The library's version, "MAJOR.MINOR.PATCH": that of the library loaded,
 * which may be newer than the TWNALO_VERSION_* a program was built with.
 * Static; never NULL. */
TWNALO_API const char* twnalo_version(void);

#ifdef __cplusplus
}
#endif

#endif /* TWNALO_H */
