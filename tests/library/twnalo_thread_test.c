/*
 * One twnalo_rules handle used by many threads at once, as twnalo.h allows:
 * every thread asks every kind of question, with weekmasks that no thread
 * asked for before (their calendars are made as the threads ask), and gets
 * the answers one thread got alone; each thread's failures leave its own
 * message, whatever the others fail with. Built and run under
 * ThreadSanitizer by tsan_test.sh, which reports any data race.
 *
 *   twnalo_thread_test
 */
#define _POSIX_C_SOURCE 200809L
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <twnalo.h>

enum { kThreads = 8, kDays = 4000, kRounds = 3 };

static twnalo_rules* rules;
static int64_t days[kDays];
static int64_t offsets[kDays];
/* The answers of one thread alone, by weekmask (1 to 127). */
static uint8_t holiday_alone[kDays];
static uint8_t busday_alone[128][kDays];
static int64_t offset_alone[128][kDays];
static char why_alone[4096];

static int answer(uint8_t weekmask, uint8_t* busday, int64_t* offset)
{
    return twnalo_is_busday(rules, days, kDays, weekmask, busday) == TWNALO_OK &&
           twnalo_busday_offset(rules, days, offsets, kDays, TWNALO_ROLL_MODIFIED_FOLLOWING, weekmask, offset) ==
               TWNALO_OK;
}

static void* ask(void* arg)
{
    const int thread = (int)(size_t)arg;
    uint8_t holiday[kDays], busday[kDays];
    int64_t offset[kDays];
    char why[4096], expected_error[128];
    int round, weekmask;
    for (round = 0; round < kRounds; ++round) {
        /* Each thread runs through the weekmasks from its own start. */
        for (weekmask = 1; weekmask < 128; ++weekmask) {
            const uint8_t mask = (uint8_t)(1 + (weekmask + thread * 16) % 127);
            int64_t bad = TWNALO_LAST_DAY + 1 + thread;
            if (!answer(mask, busday, offset) || memcmp(busday, busday_alone[mask], kDays) != 0 ||
                memcmp(offset, offset_alone[mask], sizeof offset) != 0) {
                printf("thread %d: weekmask %d answers otherwise: %s\n", thread, mask, twnalo_last_error());
                return (void*)1;
            }
            /* A failure of this thread's own, with its own index in it. */
            snprintf(expected_error, sizeof expected_error, "days[0] = %lld", (long long)bad);
            if (twnalo_is_holiday(rules, &bad, 1, holiday) != TWNALO_E_RANGE ||
                strstr(twnalo_last_error(), expected_error) == NULL) {
                printf("thread %d: the message is not its own: %s\n", thread, twnalo_last_error());
                return (void*)1;
            }
        }
        if (twnalo_is_holiday(rules, days, kDays, holiday) != TWNALO_OK ||
            memcmp(holiday, holiday_alone, kDays) != 0 ||
            twnalo_why_json(rules, 20718, why, sizeof why, NULL) != TWNALO_OK || strcmp(why, why_alone) != 0) {
            printf("thread %d: holidays or why answer otherwise\n", thread);
            return (void*)1;
        }
    }
    return NULL;
}

int main(void)
{
    pthread_t threads[kThreads];
    twnalo_rules* alone = NULL;
    int i, weekmask, failed = 0;
    for (i = 0; i < kDays; ++i) {
        days[i] = 18000 + i * 3;
        offsets[i] = (i % 41) - 20;
    }
    /* One handle answers alone first; the shared one is fresh, with no
     * calendar but Monday to Friday's made yet. */
    if (twnalo_open(&alone, NULL, NULL, 0, 0) != TWNALO_OK || twnalo_open(&rules, NULL, NULL, 0, 0) != TWNALO_OK) {
        printf("twnalo_open: %s\n", twnalo_last_error());
        return 1;
    }
    {
        twnalo_rules* shared = rules;
        rules = alone;
        for (weekmask = 1; weekmask < 128; ++weekmask) {
            if (!answer((uint8_t)weekmask, busday_alone[weekmask], offset_alone[weekmask])) {
                printf("alone: %s\n", twnalo_last_error());
                return 1;
            }
        }
        twnalo_is_holiday(rules, days, kDays, holiday_alone);
        twnalo_why_json(rules, 20718, why_alone, sizeof why_alone, NULL);
        rules = shared;
    }
    twnalo_close(alone);
    for (i = 0; i < kThreads; ++i) {
        if (pthread_create(&threads[i], NULL, ask, (void*)(size_t)i) != 0) {
            printf("pthread_create failed\n");
            return 1;
        }
    }
    for (i = 0; i < kThreads; ++i) {
        void* result = NULL;
        pthread_join(threads[i], &result);
        failed += result != NULL;
    }
    twnalo_close(rules);
    printf("%d threads, %d rounds over 127 weekmasks: %d failed\n", kThreads, kRounds, failed);
    return failed == 0 ? 0 : 1;
}
