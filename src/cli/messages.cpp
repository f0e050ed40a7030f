#include "cli/messages.h"

#include <array>
#include <cstddef>

#include "cli/output.h"

namespace twnalo::cli {
namespace {

struct Texts {
    MessageId id;
    const char* english;
    const char* japanese;
};

// Every message, in the order of MessageId.
constexpr std::array kMessages{
    Texts{MessageId::kFileMissing, "nalo: cannot read {1}: there is no such file",
          "nalo: 祝日定義ファイルが存在しません。({1})"},
    Texts{MessageId::kFileDenied, "nalo: cannot read {1}: permission denied",
          "nalo: 祝日定義ファイルを読む権限がありません。({1})"},
    Texts{MessageId::kFileFolder, "nalo: cannot read {1}: it is a folder, not a file",
          "nalo: 祝日定義ファイルではなくフォルダーです。({1})"},
    Texts{MessageId::kFileNotRegular, "nalo: cannot read {1}: it is no regular file (a pipe, a device or a socket)",
          "nalo: 祝日定義ファイルが通常のファイルではありません (パイプ、デバイスなど)。({1})"},
    Texts{MessageId::kFileCannotOpen, "nalo: cannot read {1}: it does not open",
          "nalo: 祝日定義ファイルを開けません。({1})"},
    Texts{MessageId::kFileTooLarge, "nalo: cannot read {1}: it is larger than the limit of {2} bytes",
          "nalo: 祝日定義ファイルが大きすぎます。読み込めるのは {2} バイトまでです。({1})"},
    Texts{MessageId::kBadLine, "nalo: line {2} of {1} is no holiday definition (name,month,day rule,first year,last year)",
          "nalo: 祝日定義ファイル {2} 行の祝日定義に誤りがありました。({1})"},
    Texts{MessageId::kNoSuchDay, "nalo: day {5} of {4} does not exist in {3} (line {2} of {1})",
          "nalo: 日付に変換できない値が渡されました. ({3} 年 {4} {5} 日、{1} の {2} 行)"},
    Texts{MessageId::kNoSuchWeekday, "nalo: '{5}' names no day of {4} {3} (line {2} of {1})",
          "nalo: 日付に変換できない値が渡されました. ({3} 年 {4} に '{5}' の日はありません、{1} の {2} 行)"},
    Texts{MessageId::kNoSuchMonth, "nalo: month '{3}' does not exist (line {2} of {1})",
          "nalo: 日付に変換できない値が渡されました. (月 '{3}'、{1} の {2} 行)"},
    Texts{MessageId::kDoubtfulReading,
          "nalo: {1} holds lines that may not be read as meant, so this answer may be wrong: see nalo check --file {1}",
          "nalo: {1} に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file {1} を参照してください"},
    Texts{MessageId::kFileHasFindings, "nalo: {1} holds lines to mend: see nalo check --file {1}",
          "nalo: {1} に直すべき行があります。nalo check --file {1} を参照してください"},
    Texts{MessageId::kCheckMalformedFields, "fewer than five fields (name,month,day rule,first year,last year)",
          "項目が 5 つに足りません (名前,月,日の規則,最初の年,最後の年)"},
    Texts{MessageId::kCheckFirstYearRange, "first year out of range: '{1}'", "最初の年が範囲外です: '{1}'"},
    Texts{MessageId::kCheckLastYearRange, "last year out of range: '{1}'", "最後の年が範囲外です: '{1}'"},
    Texts{MessageId::kCheckMonthRange, "month out of range: '{1}'", "月が範囲外です: '{1}'"},
    Texts{MessageId::kCheckDayRange, "day out of range: '{1}'", "日が範囲外です: '{1}'"},
    Texts{MessageId::kCheckNoSuchDay, "asks for {1}, a day that does not exist, first in {2} ({3} in all)",
          "存在しない日 {1} を求めています。最初は {2} 年 (全部で {3})"},
    Texts{MessageId::kCheckFirstAfterLast, "never holds: first year {1} is after last year {2}",
          "祝日になりません: 最初の年 {1} が最後の年 {2} より後です"},
    Texts{MessageId::kCheckUnknownRule, "never holds: the day rule '{1}' is none of d<day>, w<n>d<weekday> and eqx",
          "祝日になりません: 日の規則 '{1}' は d<日>、w<週>d<曜日>、eqx のどれでもありません"},
    Texts{MessageId::kCheckUnknownRuleMeant,
          "never holds: the day rule '{1}' is none of d<day>, w<n>d<weekday> and eqx; '{2}' is meant, perhaps",
          "祝日になりません: 日の規則 '{1}' は d<日>、w<週>d<曜日>、eqx のどれでもありません。'{2}' のことでしょうか"},
    Texts{MessageId::kCheckEquinoxMonth, "never holds: eqx needs month 3 or 9, not '{1}'",
          "祝日になりません: eqx の月は 3 か 9 です ('{1}' ではなく)"},
    Texts{MessageId::kCheckNeverInRange, "never holds in {1} to {2}", "{1} 年から {2} 年に祝日になりません"},
    Texts{MessageId::kCheckNeverFrom, "never holds in {1} to {2} (first year {3})",
          "{1} 年から {2} 年に祝日になりません (最初の年 {3})"},
    Texts{MessageId::kCheckNeverFromTo, "never holds in {1} to {2} (first year {3}, last year {4})",
          "{1} 年から {2} 年に祝日になりません (最初の年 {3}、最後の年 {4})"},
    Texts{MessageId::kCheckDuplicate, "gives {1} as line {2} does, first in {3} ({4} in all)",
          "{2} 行と同じ {1} になります。最初は {3} 年 (全部で {4})"},
    Texts{MessageId::kCheckNotANumber, "the {1} '{2}' is no number: it is read as {3}",
          "{1} '{2}' が数ではありません: {3} と読まれます"},
    Texts{MessageId::kCheckTrailingText, "the {1} '{2}' is no plain number: it is read as {3}",
          "{1} '{2}' は数だけではありません: {3} と読まれます"},
    Texts{MessageId::kCheckNumberWraps, "the {1} '{2}' lies outside 0 to 65535 and wraps round: it is read as {3}",
          "{1} '{2}' は 0 から 65535 の外にあり、一周して {3} と読まれます"},
    Texts{MessageId::kCheckNegativeYear, "the {1} '{2}' is a negative year: '{3}' is meant, perhaps",
          "{1} '{2}' は負の年です: '{3}' のことでしょうか"},
    Texts{MessageId::kCheckWeekdayRange,
          "the day rule '{1}' needs w<n>d<weekday> with n from 1 to 5 and weekday from 1 (Sunday) to 7 (Saturday)",
          "日の規則 '{1}' は w<週>d<曜日> で、週は 1 から 5、曜日は 1 (日曜) から 7 (土曜) です"},
    Texts{MessageId::kCheckCommentAfterBlank,
          "a blank stands before '#', so this line is no comment: it gives a holiday named '{1}'; remove the blank",
          "'#' の前に空白があるため、この行はコメントではなく、名前 '{1}' の祝日になります。空白を取り除いてください"},
    Texts{MessageId::kCheckEmptyName, "the name is empty", "名前が空です"},
    Texts{MessageId::kCheckBlankName, "the name '{1}' is blanks only", "名前 '{1}' が空白だけです"},
    Texts{MessageId::kCheckControlInName, "the name '{1}' holds control characters",
          "名前 '{1}' に制御文字があります"},
    Texts{MessageId::kCheckBlankEnglishName, "the English name '{1}' is blanks only",
          "英語名 '{1}' が空白だけです"},
    Texts{MessageId::kCheckEnglishNotAscii, "the English name '{1}' is not ASCII",
          "英語名 '{1}' が ASCII ではありません"},
    Texts{MessageId::kCheckExtraFields,
          "more than six fields: '{1}' after the English name is not read (an English name holds no comma)",
          "項目が 6 つより多くあります: 英語名の後の '{1}' は読まれません (英語名にコンマは使えません)"},
    Texts{MessageId::kCheckUtf8InCp932,
          "this line is UTF-8 in a file of code page 932 (Shift_JIS): its name reads '{1}'; save the line in Shift_JIS",
          "この行は Shift_JIS (コードページ 932) のファイルの中の UTF-8 です: 名前は '{1}' と読まれます。Shift_JIS "
          "で保存してください"},
    Texts{MessageId::kCheckNotUtf8,
          "this line is not UTF-8, so the whole file is read as code page 932 (Shift_JIS) and its names are garbled; "
          "save it as UTF-8",
          "この行が UTF-8 ではないため、ファイル全体が Shift_JIS (コードページ 932) として読まれ、名前が化けます。UTF-8 "
          "で保存してください"},
    Texts{MessageId::kCheckUtf16,
          "the file is UTF-16, which nalo does not read: save it as UTF-8 or as Shift_JIS (code page 932)",
          "ファイルが UTF-16 です。nalo は読めません: UTF-8 か Shift_JIS (コードページ 932) で保存してください"},
    Texts{MessageId::kCheckCrOnly,
          "the lines end in CR alone, so the file reads as one line: save it with LF or CR LF line ends",
          "行末が CR だけなので、ファイル全体が 1 行として読まれます: 行末を LF か CR LF にして保存してください"},
    Texts{MessageId::kCheckNoDefinition, "the file holds no definition line, so it gives no holiday at all",
          "定義の行が 1 つもないため、祝日が 1 つもありません"},
    Texts{MessageId::kFieldMonth, "month", "月"},
    Texts{MessageId::kFieldFirstYear, "first year", "最初の年"},
    Texts{MessageId::kFieldLastYear, "last year", "最後の年"},
    Texts{MessageId::kFieldDayRule, "day rule", "日の規則"},
    Texts{MessageId::kCheckSummaryClean, "{1}: {2} definition lines, {3} to {4}: no problems",
          "{1}: 定義 {2} 行、{3} 年から {4} 年: 問題はありません"},
    Texts{MessageId::kCheckSummaryOne, "{1}: {2} definition lines, {3} to {4}: 1 problem",
          "{1}: 定義 {2} 行、{3} 年から {4} 年: 問題 1 件"},
    Texts{MessageId::kCheckSummaryMany, "{1}: {2} definition lines, {3} to {4}: {5} problems",
          "{1}: 定義 {2} 行、{3} 年から {4} 年: 問題 {5} 件"},
    Texts{MessageId::kCheckYear, "1 year", "1 年"},
    Texts{MessageId::kCheckYears, "{1} years", "{1} 年"},
    Texts{MessageId::kFileReadAlready, "nalo: {1} is read already; its holidays are listed once",
          "nalo: {1} は読み込み済みです。その祝日は一度だけ挙げます"},
    Texts{MessageId::kShippedRulesCover,
          "nalo: the shipped rules cover {1} to {2} (no substitute day, for one, after them): a listing outside those "
          "years may lack holidays",
          "nalo: 付属の規則は {1} 年から {2} 年のものです (その後は振替休日などがありません)。その外の年の一覧には"
          "祝日が欠けることがあります"},
    Texts{MessageId::kNoHolidayForIcs,
          "nalo: no holiday from {1} to {2}: an iCalendar file needs one event at least, so none is written",
          "nalo: {1} 年から {2} 年に祝日がありません。iCalendar ファイルには予定が 1 つ以上要るため、書き出しません"},
    Texts{MessageId::kNoBreakForIcs,
          "nalo: no break of {1} days or more from {2} to {3}: an iCalendar file needs one event at least, so none is "
          "written",
          "nalo: {2} 年から {3} 年に {1} 日以上の連休がありません。iCalendar ファイルには予定が 1 つ以上要るため、"
          "書き出しません"},
    Texts{MessageId::kBreaksCoveredYears, "nalo: breaks covers the years {1} to {2}, not {3}",
          "nalo: breaks が扱うのは {1} 年から {2} 年です ({3} 年ではなく)"},
    Texts{MessageId::kClockGivesNoDate, "nalo: the local clock gives no date; name the year",
          "nalo: 時計から日付が得られません。年を指定してください"},
    Texts{MessageId::kCannotWriteOutput, "nalo: cannot write to standard output", "nalo: 標準出力に書き込めません"},
    Texts{MessageId::kOfficialCannotOpen, "nalo: cannot open the official list '{1}'",
          "nalo: 公式の祝日一覧を開けません。({1})"},
    Texts{MessageId::kOfficialTooLarge, "nalo: '{1}' is larger than {2} MiB: no official list",
          "nalo: 公式の祝日一覧ではありません。{2} MiB より大きいファイルです。({1})"},
    Texts{MessageId::kOfficialNoComma, "nalo: {1}:{2}: a row without a comma (date,name)",
          "nalo: {1}:{2}: コンマのない行です (日付,名称)"},
    Texts{MessageId::kOfficialNoName, "nalo: {1}:{2}: a row without a name", "nalo: {1}:{2}: 名称のない行です"},
    Texts{MessageId::kOfficialNotADate, "nalo: {1}:{2}: not a date (YYYY/M/D or YYYY-MM-DD): '{3}'",
          "nalo: {1}:{2}: 日付 (YYYY/M/D か YYYY-MM-DD) ではありません: '{3}'"},
    Texts{MessageId::kOfficialNoSuchDay, "nalo: {1}:{2}: no such day: '{3}'",
          "nalo: {1}:{2}: 存在しない日です: '{3}'"},
    Texts{MessageId::kOfficialYearOutside, "nalo: {1}:{2}: year outside {4} to {5}: '{3}'",
          "nalo: {1}:{2}: {4} 年から {5} 年の外の年です: '{3}'"},
    Texts{MessageId::kOfficialNoDay, "nalo: {1}: no day in it", "nalo: {1}: 日付が 1 つもありません"},
    Texts{MessageId::kOfficialDateAgain, "nalo: {1}:{2}: {3} given again (first on line {4})",
          "nalo: {1}:{2}: {3} が再び挙がっています (最初は {4} 行)"},
    Texts{MessageId::kStandardInput, "standard input", "標準入力"},
    Texts{MessageId::kInputNoCopy, "nalo: cannot make a temporary copy of {1} in {2}",
          "nalo: {1} の一時的な写しを {2} に作れません"},
    Texts{MessageId::kInputCopyDiskFull, "nalo: no room left in {2} for a temporary copy of {1}: the disk is full",
          "nalo: {2} に {1} の一時的な写しを置く空きがありません。ディスクがいっぱいです"},
    Texts{MessageId::kInputCannotOpen, "nalo: cannot open {1}", "nalo: {1} を開けません"},
    Texts{MessageId::kInputCannotRead, "nalo: cannot read {1}", "nalo: {1} を読めません"},
    Texts{MessageId::kInputNoColumnNamed, "{1}:{2}: the header has no column '{3}'",
          "{1}:{2}: 見出しに列 '{3}' がありません"},
    Texts{MessageId::kInputNoDate, "{1}:{2}: no date from {4} to {5}: '{3}'",
          "{1}:{2}: {4} 年から {5} 年の日付がありません: '{3}'"},
    Texts{MessageId::kInputNoColumn, "{1}:{2}: no column {3}", "{1}:{2}: 列 {3} がありません"},
    Texts{MessageId::kInputMoreRowsWithoutDate, "{1}: {2} more rows without a date",
          "{1}: ほかに日付のない行が {2} 行あります"},
    Texts{MessageId::kInputUnterminatedQuote, "{1}:{2}: a quote opened on this line is never closed",
          "{1}:{2}: この行で開いた引用符が閉じられていません"},
    Texts{MessageId::kInputHeaderTaken,
          "{1}:{2}: taken as the header, as column {3} holds a name, not a date: '{4}' (--no-header reads it as a row)",
          "{1}:{2}: 列 {3} が日付でなく名前なので、見出しとしました: '{4}' (--no-header で行として読みます)"},
    Texts{MessageId::kInputColumnTwice,
          "the header of {1} names column '{2}' twice, as columns {3} and {4}: give --column its number",
          "{1} の見出しには列 '{2}' が 2 つ (列 {3} と {4}) あります。--column には番号を指定してください"},
    Texts{MessageId::kInputAnswerOutside, "{1}:{2}: the {3} of {4} lies outside {5} to {6}",
          "{1}:{2}: {4} の{3}は {5} 年から {6} 年の外です"},
    Texts{MessageId::kNameOutsideCp932,
          "nalo: line {2} of {1}: the name '{3}' holds a character that code page 932, the input's encoding, lacks",
          "nalo: {1} の {2} 行: 名称 '{3}' に、入力の文字コード (コードページ 932) にない文字があります"},
    Texts{MessageId::kNameOutsideOutputCp932,
          "nalo: line {2} of {1}: the name '{3}' holds a character that code page 932, the output's encoding, lacks "
          "(--encoding utf-8 writes it)",
          "nalo: {1} の {2} 行: 名称 '{3}' に、出力の文字コード (コードページ 932) にない文字があります "
          "(--encoding utf-8 で書けます)"},
    Texts{MessageId::kTextOutsideOutputCp932,
          "nalo: '{1}' holds a character that code page 932, the output's encoding, lacks (--encoding utf-8 writes it)",
          "nalo: '{1}' に、出力の文字コード (コードページ 932) にない文字があります (--encoding utf-8 で書けます)"},
    Texts{MessageId::kCannotWriteFile, "nalo: cannot write {1}", "nalo: {1} に書き込めません"},
    Texts{MessageId::kCannotWriteFileDiskFull, "nalo: cannot write {1}: the disk is full",
          "nalo: {1} に書き込めません。ディスクがいっぱいです"},
    Texts{MessageId::kOutsideAfter, "{1} is after {2}, the last day the holiday file covers",
          "{1} は、祝日定義ファイルが扱う最後の日 {2} より後です"},
    Texts{MessageId::kOutsideBefore, "{1} is before {2}, the first day the holiday file covers",
          "{1} は、祝日定義ファイルが扱う最初の日 {2} より前です"},
    Texts{MessageId::kUsageError, "nalo: {1}; see nalo --help", "nalo: {1}。nalo --help を参照してください"},
    Texts{MessageId::kStepOneWorkingDay, "1 working day", "1 営業日"},
    Texts{MessageId::kStepWorkingDays, "{1} working days", "{1} 営業日"},
    Texts{MessageId::kStepAfter, "{1} after {2}", "{2} の {1}後"},
    Texts{MessageId::kStepBefore, "{1} before {2}", "{2} の {1}前"},
    Texts{MessageId::kStepFirstWorkingDay, "the first working day from {1}", "{1} からの最初の営業日"},
    Texts{MessageId::kStepRolled, "{1} rolled {2}", "{1} を {2} で寄せた日"},
    Texts{MessageId::kStepRolledOn, "{1} rolled {2}, then {3} on", "{1} を {2} で寄せ、そこから {3}後"},
    Texts{MessageId::kStepRolledBack, "{1} rolled {2}, then {3} back", "{1} を {2} で寄せ、そこから {3}前"},
};

constexpr bool in_order()
{
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        if (static_cast<std::size_t>(kMessages[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(in_order(), "kMessages lists every MessageId in order");

constexpr std::array<const char*, 12> kEnglishMonths = {"January", "February", "March",     "April",
                                                        "May",     "June",     "July",      "August",
                                                        "September", "October", "November", "December"};

}  // namespace

std::string MessageText(MessageId id, UiLanguage language, std::initializer_list<std::string_view> args)
{
    const Texts& texts = kMessages[static_cast<std::size_t>(id)];
    const std::string_view text = language == UiLanguage::kJapanese ? texts.japanese : texts.english;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "{n}", n a digit from 1: the n-th argument.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += ShownText(*(args.begin() + n));
            }
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

UiLanguage MessageLanguage()
{
    static const UiLanguage language = UserUiLanguage();
    return language;
}

std::string Message(MessageId id, std::initializer_list<std::string_view> args)
{
    return MessageText(id, MessageLanguage(), args);
}

std::string MonthText(unsigned month, UiLanguage language)
{
    if (month < 1 || month > 12) {
        return std::to_string(month);
    }
    return language == UiLanguage::kJapanese ? std::to_string(month) + " 月" : kEnglishMonths[month - 1];
}

}  // namespace twnalo::cli
