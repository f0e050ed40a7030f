/*
 * twnalo.h from C (C99): every answer of the library against nalo's and
 * numpy's, every error from a case that causes it.
 *
 *   twnalo_c_test EXPECTED ALSO FIXTURES
 *
 * EXPECTED is a folder that c_api_test.py fills with what nalo and numpy
 * answer: holidays_SET.tsv (day, name, English name, file name, line of
 * every holiday of 1900-2099, in nalo's order), numpy.tsv (numpy's
 * busday_count, is_busday and busday_offset over the working-day tests'
 * table) and why.tsv with the JSON files it names (`nalo why --format
 * json DAY`). SET "shipped" is the library's own rules (twnalo_open with
 * path NULL), "also" the same with ALSO added. FIXTURES holds the rule
 * files of nalo's tests. Prints each difference; exits 1 when there is one.
 */
#if defined(__unix__)
#define _POSIX_C_SOURCE 200809L /* fork, setrlimit: the out-of-memory case */
#endif
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <twnalo.h>

#if defined(__unix__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/* The case needs fork, /proc/self/statm and a limit on the address space. It is left out under the
   address and thread sanitizers, which map large ranges of their own. */
#define TEST_OUT_OF_MEMORY 1
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

/* Only fail adds to it; main turns it into the exit status. */
static int failures = 0;
/* These three point into argv. main sets them before the first test, since open_set and the tests
   read them without a check. */
static const char* expected_dir;
static const char* also_path;
static const char* fixtures_dir;

/* Reports one difference and returns, so that a run shows more than its first. The 51st ends the
   process with status 1, so a caller must not count on getting control back. */
static void fail(const char* format, ...)
{
    va_list args;
    ++failures;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    printf("\n");
    if (failures > 50) {
        printf("more than 50 failures: stopped\n");
        exit(1);
    }
}

/* The result lies in one static buffer that the next call overwrites: use it at once or copy it. A
   path of more than 4095 characters is cut short. */
static char* path_in(const char* folder, const char* name)
{
    static char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    return path;
}

/* The whole of a file, NUL-terminated; *size its length. */
static char* read_file(const char* path, size_t* size)
{
    /* Opened as binary so that the length from ftell equals the number of bytes fread delivers;
       text mode would turn CR LF into LF on Windows. A file that cannot be read ends the process
       with 2, so callers need no check of the result, which they free. */
    FILE* f = fopen(path, "rb");
    char* text;
    long length;
    if (f == NULL) {
        fail("cannot open %s", path);
        exit(2);
    }
    fseek(f, 0, SEEK_END);
    length = ftell(f);
    fseek(f, 0, SEEK_SET);
    text = malloc((size_t)length + 1);
    if (text == NULL || fread(text, 1, (size_t)length, f) != (size_t)length) {
        fail("cannot read %s", path);
        exit(2);
    }
    /* malloc was given one byte more than the length for this NUL, which lets callers walk the
       text as a C string. */
    text[length] = '\0';
    fclose(f);
    if (size != NULL) {
        *size = (size_t)length;
    }
    return text;
}

/* Splits line (changed in place) at tabs into at most n fields. */
static size_t split_tabs(char* line, char** fields, size_t n)
{
    size_t count = 0;
    /* The line end goes first: of a CR LF the CR would otherwise stay in the last field and spoil
       every comparison with it. */
    char* end = line + strcspn(line, "\r\n");
    *end = '\0';
    /* Each tab becomes the NUL that ends its field, so the fields point into line and live as long
       as it does. Two fields with n 5 return 2, which callers compare with the number they need.
       At n fields the loop stops, and what follows a further tab is dropped. */
    while (count < n) {
        fields[count++] = line;
        line = strchr(line, '\t');
        if (line == NULL) {
            break;
        }
        *line++ = '\0';
    }
    return count;
}

static const char* base_name(const char* path)
{
    const char* slash = strrchr(path, '/');
    const char* backslash = strrchr(path, '\\');
    /* Whichever separator comes last counts, since a path may mix both: dir/sub\x.csv gives x.csv. */
    if (backslash != NULL && (slash == NULL || backslash > slash)) {
        slash = backslash;
    }
    return slash != NULL ? slash + 1 : path;
}

/* Opens the library's own rules, with the file of ALSO added when set is "also"; the caller closes
   the handle. A failure ends the process, because the tests that call this can do nothing without
   a handle. */
static twnalo_rules* open_set(const char* set)
{
    twnalo_rules* rules = NULL;
    const char* also[1];
    int status;
    also[0] = also_path;
    /* The array is passed in both cases; a number of 0 makes it a list of no files. */
    status = twnalo_open(&rules, NULL, also, strcmp(set, "also") == 0 ? 1 : 0, 0);
    if (status != TWNALO_OK) {
        fail("%s: twnalo_open: %d %s", set, status, twnalo_last_error());
        exit(1);
    }
    return rules;
}

/* twnalo_holidays of 1900-2099, and of each year, against nalo's listing;
 * twnalo_is_holiday of every day against the listing's days. */
static void test_listing(const char* set)
{
    char name[64];
    char* text;
    char* line;
    char* next;
    twnalo_rules* rules = open_set(set);
    size_t count = 0, i = 0, year_total = 0;
    twnalo_holiday* all;
    /* One entry for each covered day, 47481 + 25567 + 1 = 73049 of them. They are static because
       days alone takes 584392 bytes, a lot for a stack. */
    static uint8_t listed[TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1];
    static uint8_t answered[TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1];
    static int64_t days[TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1];
    const size_t covered = (size_t)(TWNALO_LAST_DAY - TWNALO_FIRST_DAY + 1);
    int32_t year;
    int status;

    /* A capacity of 0 is a buffer too short, so TWNALO_E_BUFFER is the right answer here, and
       count then gives the size to allocate. */
    status = twnalo_holidays(rules, TWNALO_FIRST_YEAR, TWNALO_LAST_YEAR, NULL, 0, &count);
    if (status != TWNALO_E_BUFFER || count == 0) {
        fail("%s: twnalo_holidays asked for the number: %d, %lu", set, status, (unsigned long)count);
    }
    all = malloc(count * sizeof *all);
    status = twnalo_holidays(rules, TWNALO_FIRST_YEAR, TWNALO_LAST_YEAR, all, count, &count);
    if (status != TWNALO_OK) {
        fail("%s: twnalo_holidays: %d %s", set, status, twnalo_last_error());
    }

    snprintf(name, sizeof name, "holidays_%s.tsv", set);
    text = read_file(path_in(expected_dir, name), NULL);
    /* The array is static and the test runs once for each set: without this the first set's days
       would still be marked in the second run. */
    memset(listed, 0, sizeof listed);
    /* The step also runs after a continue, so i counts every line of nalo's listing, malformed or
       surplus ones included, and can be compared with count at the end. */
    for (line = text; *line != '\0'; line = next, ++i) {
        char* f[5];
        /* The next line has to be found before split_tabs writes its NULs into this one. */
        next = line + strcspn(line, "\n");
        if (*next == '\n') {
            *next++ = '\0';
        }
        if (split_tabs(line, f, 5) != 5) {
            fail("%s: a line of %s without five fields", set, name);
            continue;
        }
        /* Marked before the bound is checked, so that listed follows nalo even where the library
           returned fewer holidays. Day -25567, 1900-01-01, has index 0. */
        listed[strtoll(f[0], NULL, 10) - TWNALO_FIRST_DAY] = 1;
        /* When nalo lists more than the library returned, all must not be read past its end; the
           difference is reported after the loop. */
        if (i >= count) {
            continue;
        }
        if (all[i].day != strtoll(f[0], NULL, 10) || strcmp(all[i].name, f[1]) != 0 ||
            strcmp(all[i].name_en, f[2]) != 0 || strcmp(base_name(all[i].file), f[3]) != 0 ||
            all[i].line != atoi(f[4])) {
            fail("%s: holiday %lu: %lld %s %s %s:%d, nalo %s %s %s %s:%s", set, (unsigned long)i,
                 (long long)all[i].day, all[i].name, all[i].name_en, all[i].file, (int)all[i].line, f[0], f[1], f[2],
                 f[3], f[4]);
        }
    }
    if (i != count) {
        fail("%s: %lu holidays, nalo lists %lu", set, (unsigned long)count, (unsigned long)i);
    }
    free(text);

    /* Year by year, the same holidays in the same order. */
    for (year = TWNALO_FIRST_YEAR; year <= TWNALO_LAST_YEAR && year_total <= count; ++year) {
        /* Room for 64 holidays of one year. A year with more would answer TWNALO_E_BUFFER and be
           reported as a failure. */
        twnalo_holiday of_year[64];
        size_t n = 0, k;
        status = twnalo_holidays(rules, year, year, of_year, 64, &n);
        if (status != TWNALO_OK) {
            fail("%s: twnalo_holidays of %d: %d %s", set, (int)year, status, twnalo_last_error());
            break;
        }
        /* The second bound keeps the index inside all when the years add up to more than the whole
           listing. */
        for (k = 0; k < n && year_total + k < count; ++k) {
            /* Compares the structs as bytes, not by what their strings say: both calls must hand
               out each field of a holiday identically. */
            if (memcmp(&of_year[k], &all[year_total + k], sizeof of_year[k]) != 0) {
                fail("%s: holiday %lu of %d differs from the whole listing's", set, (unsigned long)k, (int)year);
            }
        }
        year_total += n;
    }
    if (year_total != count) {
        fail("%s: the years hold %lu holidays, the whole listing %lu", set, (unsigned long)year_total,
             (unsigned long)count);
    }

    for (i = 0; i < covered; ++i) {
        days[i] = TWNALO_FIRST_DAY + (int64_t)i;
    }
    /* All days go through a single call, which also tries the array form at its full length. */
    status = twnalo_is_holiday(rules, days, covered, answered);
    if (status != TWNALO_OK) {
        fail("%s: twnalo_is_holiday: %d %s", set, status, twnalo_last_error());
    }
    for (i = 0; i < covered; ++i) {
        /* listed holds 0 or 1, so a holiday must be answered with exactly 1, not just with
           something other than 0. */
        if (answered[i] != listed[i]) {
            fail("%s: twnalo_is_holiday(%lld) = %d, the listing says %d", set, (long long)days[i], answered[i],
                 listed[i]);
        }
    }
    free(all);
    twnalo_close(rules);
}

/* Turns the name of a roll in numpy's table into the library's constant. Each alias, such as
   following for forward, keeps a constant of its own, so that all seven are tried. An unknown name
   counts as a failure and gives -1. */
static int roll_of(const char* numpy_roll)
{
    static const struct {
        const char* name;
        int roll;
    } rolls[] = {
        {"raise", TWNALO_ROLL_RAISE},
        {"forward", TWNALO_ROLL_FORWARD},
        {"following", TWNALO_ROLL_FOLLOWING},
        {"backward", TWNALO_ROLL_BACKWARD},
        {"preceding", TWNALO_ROLL_PRECEDING},
        {"modifiedfollowing", TWNALO_ROLL_MODIFIED_FOLLOWING},
        {"modifiedpreceding", TWNALO_ROLL_MODIFIED_PRECEDING},
    };
    size_t i;
    for (i = 0; i < sizeof rolls / sizeof rolls[0]; ++i) {
        if (strcmp(rolls[i].name, numpy_roll) == 0) {
            return rolls[i].roll;
        }
    }
    fail("numpy.tsv: no such roll %s", numpy_roll);
    return -1;
}

/* Each row of numpy's table: set, kind, weekmask, a, b, roll, expected. */
static void test_numpy_table(void)
{
    char* text = read_file(path_in(expected_dir, "numpy.tsv"), NULL);
    char* line;
    char* next;
    twnalo_rules* sets[2];
    size_t rows = 0;
    /* Both handles are opened once and serve all rows; the first field of a row picks one by
       index. */
    sets[0] = open_set("shipped");
    sets[1] = open_set("also");
    for (line = text; *line != '\0'; line = next) {
        char* f[7];
        twnalo_rules* rules;
        uint8_t weekmask;
        int64_t a, b, answer = 0;
        uint8_t verdict = 0;
        int status;
        char got[64];
        next = line + strcspn(line, "\n");
        if (*next == '\n') {
            *next++ = '\0';
        }
        if (split_tabs(line, f, 7) != 7) {
            fail("numpy.tsv: a row without seven fields");
            continue;
        }
        ++rows;
        rules = sets[strcmp(f[0], "also") == 0 ? 1 : 0];
        /* The mask is hexadecimal text: 1F is read as 31, five working days. */
        weekmask = (uint8_t)strtol(f[2], NULL, 16);
        a = strtoll(f[3], NULL, 10);
        b = strtoll(f[4], NULL, 10);
        if (strcmp(f[1], "count") == 0) {
            /* The calls take arrays, so single values go in by address with a length of 1. Here a
               and b are the begin and the end of the count. */
            status = twnalo_busday_count(rules, &a, &b, 1, weekmask, &answer);
        } else if (strcmp(f[1], "busday") == 0) {
            status = twnalo_is_busday(rules, &a, 1, weekmask, &verdict);
            answer = verdict;
        } else {
            /* In this kind b is no day but the number of working days to move, and only here is
               the roll passed on. */
            status = twnalo_busday_offset(rules, &a, &b, 1, roll_of(f[5]), weekmask, &answer);
        }
        /* numpy throws where this roll meets a day that is not a working day. TWNALO_E_ARG counts
           as that only in rows with the roll raise; elsewhere it becomes "status N" and shows up
           as a difference. */
        if (status == TWNALO_E_ARG && strcmp(f[5], "raise") == 0) {
            strcpy(got, "raise");
        } else if (status == TWNALO_E_RANGE) {
            strcpy(got, "range");
        } else if (status != TWNALO_OK) {
            snprintf(got, sizeof got, "status %d", status);
        } else {
            snprintf(got, sizeof got, "%lld", (long long)answer);
        }
        if (strcmp(got, f[6]) != 0) {
            fail("numpy.tsv: %s %s mask %s %s %s %s: %s, numpy %s (%s)", f[0], f[1], f[2], f[3], f[4], f[5], got, f[6],
                 twnalo_last_error());
        }
    }
    /* A table cut short would otherwise pass, with hardly anything compared. */
    if (rows < 1000) {
        fail("numpy.tsv: only %lu rows", (unsigned long)rows);
    }
    printf("numpy's table: %lu rows\n", (unsigned long)rows);
    free(text);
    twnalo_close(sets[0]);
    twnalo_close(sets[1]);
}

/* twnalo_why_json byte for byte as nalo why --format json, and cut short. */
static void test_why(void)
{
    char* text = read_file(path_in(expected_dir, "why.tsv"), NULL);
    char* line;
    char* next;
    twnalo_rules* sets[2];
    sets[0] = open_set("shipped");
    sets[1] = open_set("also");
    for (line = text; *line != '\0'; line = next) {
        char* f[3];
        size_t size, needed = 0;
        char* expected;
        char* buf;
        int status;
        twnalo_rules* rules;
        next = line + strcspn(line, "\n");
        if (*next == '\n') {
            *next++ = '\0';
        }
        if (split_tabs(line, f, 3) != 3) {
            continue;
        }
        rules = sets[strcmp(f[0], "also") == 0 ? 1 : 0];
        expected = read_file(path_in(expected_dir, f[2]), &size);
        status = twnalo_why_json(rules, strtoll(f[1], NULL, 10), NULL, 0, &needed);
        /* The number needed includes the terminating NUL, hence size + 1: 100 bytes of JSON ask
           for 101. */
        if (status != TWNALO_E_BUFFER || needed != size + 1) {
            fail("why %s %s: asked for the size: %d, %lu for %lu bytes", f[0], f[1], status, (unsigned long)needed,
                 (unsigned long)size);
            free(expected);
            continue;
        }
        buf = malloc(needed);
        status = twnalo_why_json(rules, strtoll(f[1], NULL, 10), buf, needed, &needed);
        if (status != TWNALO_OK || strcmp(buf, expected) != 0) {
            fail("why %s %s: %d\n%s\nnalo:\n%s", f[0], f[1], status, buf, expected);
        }
        /* One byte short: what fits, NUL-terminated. */
        status = twnalo_why_json(rules, strtoll(f[1], NULL, 10), buf, needed - 1, NULL);
        /* A capacity of needed - 1 equals size, and the NUL takes one byte of it, so size - 1
           characters remain: of 100 bytes of JSON, the first 99. */
        if (status != TWNALO_E_BUFFER || strlen(buf) != size - 1 || strncmp(buf, expected, size - 1) != 0) {
            fail("why %s %s one byte short: %d, %lu bytes", f[0], f[1], status, (unsigned long)strlen(buf));
        }
        free(buf);
        free(expected);
    }
    free(text);
    twnalo_close(sets[0]);
    twnalo_close(sets[1]);
}

/* A status and the words its message must hold. */
static void expect(const char* what, int status, int expected, const char* words)
{
    /* The call under test stands among the arguments, so it has finished before the message is
       read here. The message is read for TWNALO_OK too, and is then whatever an earlier failure
       left. Passing the same constant as status and expected checks only the words, for a second
       look at one message. */
    const char* message = twnalo_last_error();
    if (status != expected || strstr(message, words) == NULL) {
        fail("%s: status %d, message \"%s\"; expected %d with \"%s\"", what, status, message, expected, words);
    }
}

/* The last failure's file (by its name's end) and line. */
static void expect_location(const char* what, const char* file_end, int32_t line)
{
    const char* file = NULL;
    /* No caller expects line -1, so a line that was never filled in cannot pass for the right one. */
    int32_t at = -1;
    size_t length, end_length = strlen(file_end);
    twnalo_last_error_location(&file, &at);
    length = strlen(file);
    /* Only the end of the name is compared, as the library may report it with its folder. The
       lengths are compared first, so that the subtraction cannot point before the start of file. */
    if (length < end_length || strcmp(file + length - end_length, file_end) != 0 || at != line) {
        fail("%s: the failure is located at %s:%d, not at ...%s:%d", what, file, (int)at, file_end, (int)line);
    }
}

static void test_errors(void)
{
    twnalo_rules* rules = open_set("shipped");
    /* Stays NULL through the failed opens that follow, which is checked after the last of them. */
    twnalo_rules* other = NULL;
    char path[4096];
    const char* no_also[1] = {NULL};
    int64_t day = 20454, offset = 0, answer = 0; /* 2026-01-01, a holiday */
    int64_t before = TWNALO_FIRST_DAY - 1, after = TWNALO_LAST_DAY + 1, last = TWNALO_LAST_DAY;
    int64_t saturday = 20456;                    /* 2026-01-03 */
    /* The first two days lie inside the range, so the message has to name index 2 and not simply
       the first. */
    int64_t many_days[3] = {20454, 20455, TWNALO_LAST_DAY + 1};
    uint8_t verdicts[3];
    twnalo_holiday holidays[2];
    size_t count = 0;
    char buf[8];
    char* big;

    /* TWNALO_E_ARG */
    expect("out NULL", twnalo_open(NULL, NULL, NULL, 0, 0), TWNALO_E_ARG, "out is NULL");
    expect("unknown flags", twnalo_open(&other, NULL, NULL, 0, 4u), TWNALO_E_ARG, "flags 4 are not known");
    expect("also NULL", twnalo_open(&other, NULL, NULL, 1, 0), TWNALO_E_ARG, "also is NULL");
    expect("also[0] NULL", twnalo_open(&other, NULL, no_also, 1, 0), TWNALO_E_ARG, "also[0] is NULL");
    expect("bytes NULL", twnalo_open_bytes(&other, NULL, 3, "x", 0), TWNALO_E_ARG, "bytes is NULL");
    expect("rules NULL", twnalo_is_holiday(NULL, &day, 1, verdicts), TWNALO_E_ARG, "rules is NULL");
    expect("count NULL", twnalo_holidays(rules, 2026, 2026, holidays, 2, NULL), TWNALO_E_ARG, "count is NULL");
    expect("years reversed", twnalo_holidays(rules, 2027, 2026, holidays, 2, &count), TWNALO_E_ARG,
           "the first year 2027 is after the last year 2026");
    expect("unknown roll", twnalo_busday_offset(rules, &day, &offset, 1, 9, 0x1F, &answer), TWNALO_E_ARG,
           "roll 9 is none of");
    /* The mask has a bit for each of the seven weekdays: 0x1F leaves Saturday out, 0x7F takes them
       all. Without a bit there would be no working day to find, and bit 7 stands for no weekday;
       both are refused. */
    expect("weekmask 0", twnalo_is_busday(rules, &day, 1, 0, verdicts), TWNALO_E_ARG, "weekmask 0x00 has no working");
    expect("weekmask bit 7", twnalo_busday_count(rules, &day, &day, 1, 0x9F, &answer), TWNALO_E_ARG,
           "weekmask 0x9F");
    /* The roll applies even with an offset of 0: the day itself has to be a working day, or the
       call fails. */
    expect("raise on a holiday", twnalo_busday_offset(rules, &day, &offset, 1, TWNALO_ROLL_RAISE, 0x1F, &answer),
           TWNALO_E_ARG, "days[0] = 20454 (2026-01-01) is no working day, and the roll is TWNALO_ROLL_RAISE");
    expect("raise on a Saturday", twnalo_busday_offset(rules, &saturday, &offset, 1, TWNALO_ROLL_RAISE, 0x1F, &answer),
           TWNALO_E_ARG, "(2026-01-03) is no working day");

    /* TWNALO_E_READ */
    snprintf(path, sizeof path, "%s/no_such_file.csv", fixtures_dir);
    expect("missing file", twnalo_open(&other, path, NULL, 0, 0), TWNALO_E_READ, "there is no such file");
    expect_location("missing file", "no_such_file.csv", 0);
    /* No new call: this looks for the file's name in the message that the open above left. */
    expect("missing file named", TWNALO_E_READ, TWNALO_E_READ, "no_such_file.csv");
    {
        const char* none[1];
        snprintf(path, sizeof path, "%s/none.csv", fixtures_dir);
        none[0] = path;
        expect("missing also", twnalo_open(&other, NULL, none, 1, 0), TWNALO_E_READ, "none.csv: there is no such file");
    }
    expect("a folder", twnalo_open(&other, fixtures_dir, NULL, 0, 0), TWNALO_E_READ, "it is a folder, not a file");
    big = malloc(30000);
    memset(big, '#', 30000);
    /* 30000 bytes are 5424 over the limit. Size is judged as a failure to read, not as an error in
       the rules, hence the status. */
    expect("too large", twnalo_open_bytes(&other, big, 30000, "big.csv", 0), TWNALO_E_READ,
           "big.csv: it is larger than the limit of 24576 bytes");
    free(big);
    /* Every failed open above that was given an out pointer was given this one, so one check
       covers them all. */
    if (other != NULL) {
        fail("a failed open left a handle");
    }

    /* TWNALO_E_RULES, each at its file and line; read leniently, a handle. */
    {
        static const struct {
            const char* file;
            const char* words;
            const char* words_ja;
            int32_t line;
        } cases[] = {
            {"bad_lines.csv", "line 3 of ", "祝日定義ファイル 3 行の祝日定義に誤りがありました", 3},
            {"no_such_day.csv", "does not exist in", "日付に変換できない値が渡されました", 2},
            {"upper_case_eqx.csv", "upper_case_eqx.csv:2: never holds", "upper_case_eqx.csv:2:", 2},
            {"utf16.csv", "the file is UTF-16", "utf16.csv:", 0},
        };
        size_t i;
        for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
            const char* file = path_in(fixtures_dir, cases[i].file);
            /* Copied out of path_in's static buffer, so that path holds through the three opens
               whatever else calls path_in. */
            snprintf(path, sizeof path, "%s", file);
            expect(cases[i].file, twnalo_open(&other, path, NULL, 0, 0), TWNALO_E_RULES, cases[i].words);
            expect(cases[i].file, TWNALO_E_RULES, TWNALO_E_RULES, cases[i].file);
            expect_location(cases[i].file, cases[i].file, cases[i].line);
            expect(cases[i].file, twnalo_open(&other, path, NULL, 0, TWNALO_JAPANESE), TWNALO_E_RULES,
                   cases[i].words_ja);
            /* The same file and line as for the English message: the language changes the words
               only. */
            expect_location(cases[i].file, cases[i].file, cases[i].line);
            expect(cases[i].file, twnalo_open(&other, path, NULL, 0, TWNALO_LENIENT), TWNALO_OK, "");
            twnalo_close(other);
            /* The closed handle must not be seen by a later step, and the next case starts from
               NULL again. */
            other = NULL;
        }
    }
    /* The 14 bytes are the text without its NUL. The name given with them appears in the message
       and in the location, though no file is opened under it. */
    expect("no such day in bytes", twnalo_open_bytes(&other, "a,2,d30,2000,\n", 14, "mine.csv", 0), TWNALO_E_RULES,
           "day 30 of February does not exist in 2000 (line 1 of mine.csv)");
    expect_location("no such day in bytes", "mine.csv", 1);

    /* TWNALO_E_RANGE, naming the first index outside */
    expect("day before", twnalo_is_holiday(rules, &before, 1, verdicts), TWNALO_E_RANGE,
           "days[0] = -25568 (1899-12-31) lies outside 1900-01-01 to 2099-12-31");
    expect_location("day before, about no file", "", 0);
    expect("first index outside", twnalo_is_holiday(rules, many_days, 3, verdicts), TWNALO_E_RANGE,
           "days[2] = 47482 (2100-01-01) lies outside");
    expect("busday after", twnalo_is_busday(rules, &after, 1, 0x1F, verdicts), TWNALO_E_RANGE, "days[0] = 47482");
    /* The end of a count is exclusive, so 47482, the day after the last covered one, is allowed
       here although twnalo_is_busday has just refused it as a day. */
    expect("count past the bound", twnalo_busday_count(rules, &day, &many_days[2], 1, 0x1F, &answer), TWNALO_OK, "");
    /* 47483 is too far even for an exclusive end. */
    ++many_days[2];
    expect("count beyond the bound", twnalo_busday_count(rules, &day, &many_days[2], 1, 0x1F, &answer),
           TWNALO_E_RANGE, "end[0] = 47483");
    offset = 1;
    /* The start, 47481, is covered and only the answer falls outside. With the mask 0x7F no
       weekday is skipped, so the weekday of the start plays no part. */
    expect("answer after", twnalo_busday_offset(rules, &last, &offset, 1, TWNALO_ROLL_FORWARD, 0x7F, &answer),
           TWNALO_E_RANGE, "days[0] = 47481 (2099-12-31) with offsets[0] = 1: the answer lies outside");
    expect("year before", twnalo_holidays(rules, 1899, 2026, holidays, 2, &count), TWNALO_E_RANGE,
           "first_year 1899 lies outside 1900 to 2099");
    expect("why after", twnalo_why_json(rules, after, buf, sizeof buf, NULL), TWNALO_E_RANGE,
           "day = 47482 (2100-01-01) lies outside 1900-01-01 to 2099-12-31");

    /* TWNALO_E_BUFFER: what fits, and the number needed */
    expect("capacity short", twnalo_holidays(rules, 2026, 2026, holidays, 2, &count), TWNALO_E_BUFFER,
           "there are 18 holidays; the capacity is 2");
    /* count receives all 18 although the capacity is 2, and the two that fit are written
       nevertheless. */
    if (count != 18 || holidays[1].day != 20465) { /* 2026-01-12 */
        fail("capacity short: %lu holidays, the second on %lld", (unsigned long)count, (long long)holidays[1].day);
    }
    expect("why short", twnalo_why_json(rules, day, buf, sizeof buf, NULL), TWNALO_E_BUFFER, "the buffer has 8");
    /* Eight bytes hold seven characters and the NUL: the bracket, the line break, two spaces, the
       brace, the quote and the d. */
    if (strcmp(buf, "[\n  {\"d") != 0) {
        fail("why short: \"%s\"", buf);
    }

    /* Japanese messages of a handle opened so */
    twnalo_open(&other, NULL, NULL, 0, TWNALO_JAPANESE);
    /* The language belongs to the handle: the same day gave an English message through rules,
       which was opened without the flag. */
    expect("Japanese range", twnalo_is_holiday(other, &before, 1, verdicts), TWNALO_E_RANGE, "範囲");
    twnalo_close(other);
    /* NULL must be accepted by twnalo_close; a crash here would end the run. */
    twnalo_close(NULL);

    /* A message stays until the thread's next failure. */
    expect("kept", twnalo_is_holiday(rules, &day, 1, verdicts), TWNALO_OK, "範囲");

#ifdef TEST_OUT_OF_MEMORY
    /* TWNALO_E_NOMEM: an open in a child that may map no more memory. */
    {
        /* The child uses up its memory and ends, while the parent keeps its heap and its limits. A
           count in the child's copy of failures would be lost, so it answers by its exit status. */
        pid_t child = fork();
        if (child == 0) {
            struct rlimit limit;
            long pages = 0;
            FILE* statm = fopen("/proc/self/statm", "r");
            twnalo_rules* none = NULL;
            int status;
            if (statm == NULL || fscanf(statm, "%ld", &pages) != 1) {
                /* _exit, not exit: the child holds a copy of the parent's unwritten stdio buffers,
                   which exit would write a second time. */
                _exit(3);
            }
            fclose(statm);
            /* The first number in statm is the size of the address space in pages. Times the page
               size it sets the limit at what was mapped when it was read, so the heap has next to
               no room to grow. */
            limit.rlim_cur = limit.rlim_max = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE);
            setrlimit(RLIMIT_AS, &limit);
            /* What the heap still holds, taken too: nothing is left. */
            while (malloc(4096) != NULL) {
            }
            /* Blocks of 16 bytes fill the gaps too small for 4096. Nothing is freed here; the end
               of the child gives it all back. */
            while (malloc(16) != NULL) {
            }
            status = twnalo_open(&none, NULL, NULL, 0, 0);
            if (status != TWNALO_E_NOMEM || strcmp(twnalo_last_error(), "out of memory") != 0) {
                printf("an open without memory: %d %s\n", status, twnalo_last_error());
                /* _exit writes no buffers out, so without this the line could be lost. */
                fflush(stdout);
                _exit(1);
            }
            _exit(0);
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            /* A wrong answer ends the child with 1, an unreadable statm with 3, and a crash is no
               normal exit: all three count as a failure here. */
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fail("an open without memory: not TWNALO_E_NOMEM with its message (%d)", status);
            }
        }
    }
#endif
    twnalo_close(rules);
}

/* A file named twice is read once: its holidays are listed once. */
static void test_named_twice(void)
{
    twnalo_rules* once = NULL;
    twnalo_rules* twice = NULL;
    const char* also[2];
    size_t count_once = 0, count_twice = 0;
    also[0] = also_path;
    also[1] = also_path;
    /* The second open names the file three times, once as the rules and twice in also. */
    if (twnalo_open(&once, also_path, NULL, 0, 0) != TWNALO_OK ||
        twnalo_open(&twice, also_path, also, 2, 0) != TWNALO_OK) {
        fail("named twice: %s", twnalo_last_error());
        return;
    }
    /* Both calls ask for the number only. Their status is not looked at, as a capacity of 0 cannot
       succeed where there are holidays. */
    twnalo_holidays(once, TWNALO_FIRST_YEAR, TWNALO_LAST_YEAR, NULL, 0, &count_once);
    twnalo_holidays(twice, TWNALO_FIRST_YEAR, TWNALO_LAST_YEAR, NULL, 0, &count_twice);
    /* Two counts of 0 would be equal as well, so an empty listing has to fail by itself. */
    if (count_once == 0 || count_once != count_twice) {
        fail("named three times: %lu holidays, once: %lu", (unsigned long)count_twice, (unsigned long)count_once);
    }
    twnalo_close(once);
    twnalo_close(twice);
}

static void test_version(void)
{
    char expected[32];
    /* The macros are fixed when this test is compiled, while twnalo_version answers from the
       library in use, so a header and a library of different versions show up here. */
    snprintf(expected, sizeof expected, "%d.%d.%d", TWNALO_VERSION_MAJOR, TWNALO_VERSION_MINOR, TWNALO_VERSION_PATCH);
    if (strcmp(twnalo_version(), expected) != 0) {
        fail("twnalo_version: %s, the header %s", twnalo_version(), expected);
    }
}

/* Exits with 0 when everything agrees, 1 after a difference or a set that does not open, and 2 for
   wrong arguments or a file of EXPECTED that cannot be read. */
int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: twnalo_c_test EXPECTED ALSO FIXTURES\n");
        return 2;
    }
    expected_dir = argv[1];
    also_path = argv[2];
    fixtures_dir = argv[3];
    test_version();
    test_listing("shipped");
    test_listing("also");
    test_numpy_table();
    test_why();
    test_errors();
    test_named_twice();
    printf("%d failures\n", failures);
    return failures == 0 ? 0 : 1;
}
