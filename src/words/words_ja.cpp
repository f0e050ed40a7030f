/*
 * Supplies the Japanese wording: a table of message patterns looked up by MessageId, fixed labels
 * for menus, buttons and columns, and functions that put names and numbers into a sentence with
 * fmt. JapanesePattern hands a pattern out with its numbered places still open, while the
 * formatting functions return finished text. The functions in namespace ja word why a day is a
 * holiday and the headings of a calendar page, and take weekday names from the same table as the
 * rest. Nothing here changes after start-up, so the functions need no order of calls.
 */
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "words/patterns.h"
#include "words/words.h"

namespace twnalo {
namespace {

// Every message, in the order of MessageId. The texts the window shows stand
// in them as they are, with the file and the line added.
constexpr std::array kJapanese{
    Pattern{MessageId::kFileMissing, "nalo: 祝日定義ファイルが存在しません。({0})"},
    Pattern{MessageId::kFileDenied, "nalo: 祝日定義ファイルを読む権限がありません。({0})"},
    Pattern{MessageId::kFileFolder, "nalo: 祝日定義ファイルではなくフォルダーです。({0})"},
    Pattern{MessageId::kFileNotRegular, "nalo: 祝日定義ファイルが通常のファイルではありません (パイプ、デバイスなど)。({0})"},
    Pattern{MessageId::kFileCannotOpen, "nalo: 祝日定義ファイルを開けません。({0})"},
    Pattern{MessageId::kFileTooLarge, "nalo: 祝日定義ファイルが大きすぎます。読み込めるのは {1} バイトまでです。({0})"},
    Pattern{MessageId::kBadLine, "nalo: 祝日定義ファイル {1} 行の祝日定義に誤りがありました。({0})"},
    Pattern{MessageId::kNoSuchDay, "nalo: 日付に変換できない値が渡されました. ({2} 年 {3} {4} 日、{0} の {1} 行)"},
    Pattern{MessageId::kNoSuchWeekday, "nalo: 日付に変換できない値が渡されました. ({2} 年 {3} に '{4}' の日はありません、{0} の {1} 行)"},
    Pattern{MessageId::kNoSuchMonth, "nalo: 日付に変換できない値が渡されました. (月 '{2}'、{0} の {1} 行)"},
    Pattern{MessageId::kDoubtfulReading, "nalo: {0} に意図どおりに読めない行があり、この答えは誤りかもしれません。nalo check --file {0} を参照してください"},
    Pattern{MessageId::kFileHasFindings, "nalo: {0} に直すべき行があります。nalo check --file {0} を参照してください"},
    Pattern{MessageId::kCheckMalformedFields, "項目が 5 つに足りません (名前,月,日の規則,最初の年,最後の年)"},
    Pattern{MessageId::kCheckMarkBeforeComment, "この行の先頭に目に見えないバイトオーダーマーク (U+FEFF) があるため (cat でファイルを別のファイルの後につなぐと残ります)、'#' がコメントにならず、規則として読まれます。取り除いてください"},
    Pattern{MessageId::kCheckFirstYearRange, "最初の年が範囲外です: '{0}'"},
    Pattern{MessageId::kCheckLastYearRange, "最後の年が範囲外です: '{0}'"},
    Pattern{MessageId::kCheckMonthRange, "月が範囲外です: '{0}'"},
    Pattern{MessageId::kCheckDayRange, "日が範囲外です: '{0}'"},
    Pattern{MessageId::kCheckNoSuchDay, "存在しない日 {0} を求めています。最初は {1} 年 (全部で {2})"},
    Pattern{MessageId::kCheckFirstAfterLast, "祝日になりません: 最初の年 {0} が最後の年 {1} より後です"},
    Pattern{MessageId::kCheckUnknownRule, "祝日になりません: 日の規則 '{0}' は d<日>、w<週>d<曜日>、eqx のどれでもありません"},
    Pattern{MessageId::kCheckUnknownRuleMeant, "祝日になりません: 日の規則 '{0}' は d<日>、w<週>d<曜日>、eqx のどれでもありません。'{1}' のことでしょうか"},
    Pattern{MessageId::kCheckEquinoxMonth, "祝日になりません: eqx の月は 3 か 9 です ('{0}' ではなく)"},
    Pattern{MessageId::kCheckNeverInRange, "{0} 年から {1} 年に祝日になりません"},
    Pattern{MessageId::kCheckNeverFrom, "{0} 年から {1} 年に祝日になりません (最初の年 {2})"},
    Pattern{MessageId::kCheckNeverFromTo, "{0} 年から {1} 年に祝日になりません (最初の年 {2}、最後の年 {3})"},
    Pattern{MessageId::kCheckDuplicate, "{1} 行と同じ {0} になります。最初は {2} 年 (全部で {3})"},
    Pattern{MessageId::kCheckNotANumber, "{0} '{1}' が数ではありません: {2} と読まれます"},
    Pattern{MessageId::kCheckTrailingText, "{0} '{1}' は数だけではありません: {2} と読まれます"},
    Pattern{MessageId::kCheckNumberWraps, "{0} '{1}' は 0 から 65535 の外にあり、一周して {2} と読まれます"},
    Pattern{MessageId::kCheckNegativeYear, "{0} '{1}' は負の年です: '{2}' のことでしょうか"},
    Pattern{MessageId::kCheckWeekdayRange, "日の規則 '{0}' は w<週>d<曜日> で、週は 1 から 5、曜日は 1 (日曜) から 7 (土曜) です"},
    Pattern{MessageId::kCheckCommentAfterBlank, "'#' の前に空白があるため、この行はコメントではなく、名前 '{0}' の祝日になります。空白を取り除いてください"},
    Pattern{MessageId::kCheckEmptyName, "名前が空です"},
    Pattern{MessageId::kCheckBlankName, "名前 '{0}' が空白だけです"},
    Pattern{MessageId::kCheckControlInName, "名前 '{0}' に制御文字があります"},
    Pattern{MessageId::kCheckByteOrderMarkInName, "名前 '{0}' に目に見えないバイトオーダーマーク (U+FEFF) があり、別の名前になっています (cat でファイルを別のファイルの後につなぐと残ります)。取り除いてください"},
    Pattern{MessageId::kCheckBlankEnglishName, "英語名 '{0}' が空白だけです"},
    Pattern{MessageId::kCheckEnglishNotAscii, "英語名 '{0}' が ASCII ではありません"},
    Pattern{MessageId::kCheckExtraFields, "項目が 6 つより多くあります: 英語名の後の '{0}' は読まれません (英語名にコンマは使えません)"},
    Pattern{MessageId::kCheckUtf8InCp932, "この行は Shift_JIS (コードページ 932) のファイルの中の UTF-8 です: 名前は '{0}' と読まれます。Shift_JIS "
          "で保存してください"},
    Pattern{MessageId::kCheckNotUtf8, "この行が UTF-8 ではないため、ファイル全体が Shift_JIS (コードページ 932) として読まれ、名前が化けます。UTF-8 "
          "で保存してください"},
    Pattern{MessageId::kCheckUtf16, "ファイルが UTF-16 です。nalo は読めません: UTF-8 か Shift_JIS (コードページ 932) で保存してください"},
    Pattern{MessageId::kCheckCrOnly, "行末が CR だけなので、ファイル全体が 1 行として読まれます: 行末を LF か CR LF にして保存してください"},
    Pattern{MessageId::kCheckNoDefinition, "定義の行が 1 つもないため、祝日が 1 つもありません"},
    Pattern{MessageId::kFieldMonth, "月"},
    Pattern{MessageId::kFieldFirstYear, "最初の年"},
    Pattern{MessageId::kFieldLastYear, "最後の年"},
    Pattern{MessageId::kFieldDayRule, "日の規則"},
    Pattern{MessageId::kCheckSummaryClean, "{0}: 定義 {1} 行、{2} 年から {3} 年: 問題はありません"},
    Pattern{MessageId::kCheckSummaryOne, "{0}: 定義 {1} 行、{2} 年から {3} 年: 問題 1 件"},
    Pattern{MessageId::kCheckSummaryMany, "{0}: 定義 {1} 行、{2} 年から {3} 年: 問題 {4} 件"},
    Pattern{MessageId::kCheckYear, "1 年"},
    Pattern{MessageId::kCheckYears, "{0} 年"},
    Pattern{MessageId::kFileReadAlready, "nalo: {0} は読み込み済みです。その祝日は一度だけ挙げます"},
    Pattern{MessageId::kRulesCoverBefore, "nalo: {0} の規則は {1} 年から {2} 年のものです (それより前の祝日は含みません)。{1} 年より前の一覧には"
          "祝日が欠けることがあります"},
    Pattern{MessageId::kRulesCoverAfter, "nalo: {0} の規則は {1} 年から {2} 年のものです (その後の振替休日などはありません)。{2} 年より後の一覧には"
          "祝日が欠けることがあります"},
    Pattern{MessageId::kNoHolidayForIcs, "nalo: {0} 年から {1} 年に祝日がありません。iCalendar ファイルには予定が 1 つ以上要るため、書き出しません"},
    Pattern{MessageId::kNoBreakForIcs, "nalo: {1} 年から {2} 年に {0} 日以上の連休がありません。iCalendar ファイルには予定が 1 つ以上要るため、"
          "書き出しません"},
    Pattern{MessageId::kBreaksCoveredYears, "nalo: breaks が扱うのは {0} 年から {1} 年です ({2} 年ではなく)"},
    Pattern{MessageId::kClockGivesNoDate, "nalo: 時計から日付が得られません。年を指定してください"},
    Pattern{MessageId::kCannotWriteOutput, "nalo: 標準出力に書き込めません"},
    Pattern{MessageId::kOfficialCannotOpen, "nalo: 公式の祝日一覧を開けません。({0})"},
    Pattern{MessageId::kOfficialTooLarge, "nalo: 公式の祝日一覧ではありません。{1} MiB より大きいファイルです。({0})"},
    Pattern{MessageId::kOfficialNoComma, "nalo: {0}:{1}: コンマのない行です (日付,名称)"},
    Pattern{MessageId::kOfficialNoName, "nalo: {0}:{1}: 名称のない行です"},
    Pattern{MessageId::kOfficialNotADate, "nalo: {0}:{1}: 日付 (YYYY/M/D か YYYY-MM-DD) ではありません: '{2}'"},
    Pattern{MessageId::kOfficialNoSuchDay, "nalo: {0}:{1}: 存在しない日です: '{2}'"},
    Pattern{MessageId::kOfficialYearOutside, "nalo: {0}:{1}: {3} 年から {4} 年の外の年です: '{2}'"},
    Pattern{MessageId::kOfficialNoDay, "nalo: {0}: 日付が 1 つもありません"},
    Pattern{MessageId::kOfficialDateAgain, "nalo: {0}:{1}: {2} が再び挙がっています (最初は {3} 行)"},
    Pattern{MessageId::kStandardInput, "標準入力"},
    Pattern{MessageId::kInputNoCopy, "nalo: {0} の一時的な写しを {1} に作れません"},
    Pattern{MessageId::kInputCopyDiskFull, "nalo: {1} に {0} の一時的な写しを置く空きがありません。ディスクがいっぱいです"},
    Pattern{MessageId::kInputCannotOpen, "nalo: {0} を開けません"},
    Pattern{MessageId::kInputMissing, "nalo: {0} を開けません。そのファイルは存在しません"},
    Pattern{MessageId::kInputDenied, "nalo: {0} を開けません。読む権限がありません"},
    Pattern{MessageId::kInputFolder, "nalo: {0} を開けません。ファイルではなくフォルダーです"},
    Pattern{MessageId::kInputCannotRead, "nalo: {0} を読めません"},
    Pattern{MessageId::kInputUtf16, "{0}:{1}: ファイルが UTF-16 のようです。annotate は読めません: UTF-8 か Shift_JIS (コードページ 932) で保存してください"},
    Pattern{MessageId::kInputUtf8Breaks, "{0}:{1}: ファイルは UTF-8 のようですが、この行は UTF-8 ではなく、ファイルは Shift_JIS (コードページ 932) でもありません: 1 つの文字コードで保存してください"},
    Pattern{MessageId::kInputCp932Breaks, "{0}:{1}: ファイルは Shift_JIS (コードページ 932) のようですが、この行は Shift_JIS ではなく、ファイルは UTF-8 でもありません: 1 つの文字コードで保存してください"},
    Pattern{MessageId::kInputNoEncoding, "{0}:{1}: この行から、ファイルは UTF-8 でも Shift_JIS (コードページ 932) でもありません: どちらかで保存してください"},
    Pattern{MessageId::kInputNoColumnNamed, "{0}:{1}: 見出しに列 '{2}' がありません"},
    Pattern{MessageId::kInputNoDate, "{0}:{1}: {3} 年から {4} 年の日付がありません: '{2}'"},
    Pattern{MessageId::kInputNoSuchDay, "{0}:{1}: 存在しない日です: '{2}'"},
    Pattern{MessageId::kInputNoColumn, "{0}:{1}: 列 {2} がありません"},
    Pattern{MessageId::kInputMoreRowsWithoutDate, "{0}: ほかに日付のない行が {1} 行あります"},
    Pattern{MessageId::kInputUnterminatedQuote, "{0}:{1}: この行で開いた引用符が閉じられていません"},
    Pattern{MessageId::kInputHeaderTaken, "{0}:{1}: 列 {2} が日付でなく名前なので、見出しとしました: '{3}' (--no-header で行として読みます)"},
    Pattern{MessageId::kInputColumnTwice, "{0} の見出しには列 '{1}' が 2 つ (列 {2} と {3}) あります。--column には番号を指定してください"},
    Pattern{MessageId::kInputAnswerOutside, "{0}:{1}: {3} の{2}は {4} 年から {5} 年の外です"},
    Pattern{MessageId::kNameOutsideCp932, "nalo: {0} の {1} 行: 名称 '{2}' に、入力の文字コード (コードページ 932) にない文字があります"},
    Pattern{MessageId::kNameOutsideOutputCp932, "nalo: {0} の {1} 行: 名称 '{2}' に、出力の文字コード (コードページ 932) にない文字があります (--encoding utf-8 で書けます)"},
    Pattern{MessageId::kTextOutsideOutputCp932, "nalo: '{0}' に、出力の文字コード (コードページ 932) にない文字があります (--encoding utf-8 で書けます)"},
    Pattern{MessageId::kCannotWriteFile, "nalo: {0} に書き込めません"},
    Pattern{MessageId::kCannotWriteFileDiskFull, "nalo: {0} に書き込めません。ディスクがいっぱいです"},
    Pattern{MessageId::kCannotWriteFileTooLarge, "nalo: {0} に書き込めません。ファイルが大きすぎます"},
    Pattern{MessageId::kCannotWriteFileFolder, "nalo: {0} に書き込めません。ファイルではなくフォルダーです"},
    Pattern{MessageId::kCannotWriteFileDevice, "nalo: {0} に書き込めません。デバイスかパイプが出力を受け付けません (受け手がないか、使用中です)"},
    Pattern{MessageId::kCannotWriteFileReadOnly, "nalo: {0} に書き込めません。ファイルに書き込む権限がありません (読み取り専用など)"},
    Pattern{MessageId::kCannotWriteFileNoFolder, "nalo: {0} に書き込めません。そのフォルダーが存在しません"},
    Pattern{MessageId::kCannotWriteFolderReadOnly, "nalo: {0} に書き込めません。フォルダーに書き込む権限がありません"},
    Pattern{MessageId::kOutsideAfter, "{0}は、祝日定義ファイルが扱う最後の日 {1} より後です"},
    Pattern{MessageId::kOutsideBefore, "{0}は、祝日定義ファイルが扱う最初の日 {1} より前です"},
    Pattern{MessageId::kUsageError, "nalo: {0}。nalo --help を参照してください"},
    Pattern{MessageId::kStepOneWorkingDay, "1 営業日"},
    Pattern{MessageId::kStepWorkingDays, "{0} 営業日"},
    Pattern{MessageId::kStepAfter, "{1} の {0}後"},
    Pattern{MessageId::kStepBefore, "{1} の {0}前"},
    Pattern{MessageId::kStepFirstWorkingDay, "{0} からの最初の営業日"},
    Pattern{MessageId::kStepRolled, "{0} を {1} で寄せた日"},
    Pattern{MessageId::kStepRolledOn, "{0} を {1} で寄せ、そこから {2}後"},
    Pattern{MessageId::kStepRolledBack, "{0} を {1} で寄せ、そこから {2}前"},
    Pattern{MessageId::kFailed, "nalo: {0}"},
    Pattern{MessageId::kBreakDay, "{0}日"},
    Pattern{MessageId::kBreakDays, "{0}日"},
    Pattern{MessageId::kBreakDayOrMore, "{0}日以上"},
    Pattern{MessageId::kBreakDaysOrMore, "{0}日以上"},
    Pattern{MessageId::kBreakDaysOff, "{0}連休"},
    Pattern{MessageId::kBreakDaysOffOrMore, "{0}連休以上"},
    Pattern{MessageId::kBreakMayHaveBegun, "{0} は nalo が扱う最初の日です。この連休はその前から続いているかもしれません。"},
    Pattern{MessageId::kBreakMayGoOn, "{0} は nalo が扱う最後の日です。この連休はその後も続くかもしれません。"},
    Pattern{MessageId::kBreakMayHaveBegunAndGoOn, "{0}{1}"},
    Pattern{MessageId::kColumnHoliday, "祝日"},
    Pattern{MessageId::kColumnWorkday, "営業日"},
    Pattern{MessageId::kColumnNextWorkday, "翌営業日"},
    Pattern{MessageId::kColumnPreviousWorkday, "前営業日"},
    Pattern{MessageId::kColumnRolled, "調整日"},
    Pattern{MessageId::kWhyNoHoliday, "{0}: 祝日ではありません"},
    Pattern{MessageId::kWhyNextHoliday, "次の祝日: {0} {1}"},
    Pattern{MessageId::kWhyNoNextHolidayBy, "次の祝日: {0} 年までありません"},
    Pattern{MessageId::kWorkingDay, "営業日"},
    Pattern{MessageId::kLibraryNull, "{0} が NULL です"},
    Pattern{MessageId::kLibraryUnknownFlags, "フラグ {0} は定義されていません (TWNALO_LENIENT, TWNALO_JAPANESE)"},
    Pattern{MessageId::kLibraryUnknownRoll, "roll {0} は TWNALO_ROLL_RAISE から TWNALO_ROLL_MODIFIED_PRECEDING のいずれでもありません"},
    Pattern{MessageId::kLibraryBadWeekmask, "weekmask 0x{0} には稼働日がないか、日曜日 (ビット 6) より上のビットがあります"},
    Pattern{MessageId::kLibraryDayOutside, "{0}[{1}] = {2} は祝日定義の範囲 {3} ～ {4} の外です"},
    Pattern{MessageId::kLibraryOneDayOutside, "{0} = {1} は祝日定義の範囲 {2} ～ {3} の外です"},
    Pattern{MessageId::kLibraryYearOutside, "{0} {1} は祝日定義の範囲 {2} ～ {3} 年の外です"},
    Pattern{MessageId::kLibraryYearsReversed, "最初の年 {0} が最後の年 {1} より後です"},
    Pattern{MessageId::kLibraryNoWorkingDay, "{0}[{1}] = {2} は稼働日ではなく、roll は TWNALO_ROLL_RAISE です"},
    Pattern{MessageId::kLibraryAnswerOutside, "days[{0}] = {1}、offsets[{0}] = {2}: 答えが祝日定義の範囲 {3} ～ {4} の外になります"},
    Pattern{MessageId::kLibraryTooFewHolidays, "祝日は {1} 件あり、容量は {0} です"},
    Pattern{MessageId::kLibraryBufferTooSmall, "答えには {1} バイトが必要ですが、バッファは {0} バイトです"},
    Pattern{MessageId::kLibraryOutOfMemory, "メモリが足りません"},
};
// JapanesePattern picks an entry by its position and never looks at the id stored in it. An entry
// added, dropped or moved without the same change to MessageId would give one message the text of
// another, so the mismatch has to stop the build here.
static_assert(InOrder(kJapanese), "kJapanese lists every MessageId in order");

// By c_encoding: [0] = Sunday ... [6] = Saturday.
constexpr std::array<std::string_view, 7> kJapaneseWeekdayNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                                   "木曜日", "金曜日", "土曜日"};

}  // namespace

// Turns the id into an index. There is no range check, so id must be one of the enumerators the
// table lists. The view points at a string literal and stays valid for the whole run.
std::string_view JapanesePattern(MessageId id)
{
    // The places are numbered because Japanese word order differs from the order of the arguments:
    // kStepAfter is "{1} の {0}後", so with "3 営業日" as argument 0 the number of days comes out after
    // argument 1. A place may also be used twice, as {0} is in kDoubtfulReading.
    return kJapanese[static_cast<std::size_t>(id)].text;
}

// Puts a blank between the number and 月, so 5 gives "5 月", as the patterns of the table space
// their numbers. WorkdaysMonthText and ja::CalendarMonthTitle give "5月" without it, so they cannot
// stand in for this one.
std::string JapaneseMonthText(unsigned month)
{
    return fmt::format("{} 月", month);
}

const char kDateColumnText[] = "日付";
const char kHolidayColumnText[] = "祝日";
const char kEraText[] = "西暦";
// The letter after & is the access key, so Alt+Y belongs to this label. The window tests press it.
const char kYearLabelText[] = "年(&Y)の日本の祝日 :";
// In the row menu's texts the letter after & chooses the item. R, C, A, W, S, Y and P are all
// different; a new item needs a letter of its own, or one key press would no longer choose.
const char kCopyReasonItemText[] = "理由をコピー(&R)";
// The tab divides the item's name from the shortcut shown at the right. It is only text: changing
// it here does not change which keys copy the row.
const char kCopyRowItemText[] = "行をコピー(&C)\tCtrl+C";
const char kCopyAllRowsItemText[] = "すべてコピー(&A)\tCtrl+Shift+C";
const char kCopyWorkdaysItemText[] = "稼働日数をコピー(&W)";
const char kSaveYearItemText[] = "名前を付けて保存(&S)…\tCtrl+S";

// Given 1900 and 2099 this returns "1900～2099年を名前を付けて保存(&Y)…", which the window test compares
// letter for letter. Its access key is Y because S belongs to kSaveYearItemText.
std::string SaveCoveredYearsItemText(std::int32_t first, std::int32_t last)
{
    return fmt::format("{}～{}年を名前を付けて保存(&Y)…", first, last);
}

const char kPrintCalendarItemText[] = "カレンダーを印刷(&P)…";

// Takes the folder, not the path of the page: the sentence says that the page cannot be written in
// that place.
std::string CannotWriteCalendarPageMessage(std::string_view folder)
{
    return fmt::format("{} にカレンダーのページを書き込めません。", folder);
}

// The text asks the user to open the page in a browser and print it there, so path has to be one
// that they can find and open themselves.
std::string CannotOpenCalendarPageMessage(std::string_view path)
{
    return fmt::format("カレンダーのページ {} を開けません。ブラウザーで開くと印刷できます。", path);
}

const char kSaveDialogTitleText[] = "名前を付けて保存";
// Only this type names its encoding; the next one, plain "CSV", is the code page 932 file.
// SaveOutsideCp932Reason sends the user to "CSV UTF-8" by name, so a new wording here has to be
// carried over there.
const char kSaveCsvUtf8TypeText[] = "CSV UTF-8 (コンマ区切り)";
const char kSaveCsvCp932TypeText[] = "CSV (コンマ区切り)";
const char kSaveIcsTypeText[] = "iCalendar";
const char kSaveJsonTypeText[] = "JSON";

// Joins two finished sentences, so reason must bring its own "。". With "a.csv" and
// kSaveDiskFullReason the result is "a.csv に保存できません。ディスクがいっぱいです。"
std::string CannotSaveFileMessage(std::string_view path, std::string_view reason)
{
    return fmt::format("{} に保存できません。{}", path, reason);
}

const char kSaveDiskFullReason[] = "ディスクがいっぱいです。";
const char kSaveFolderCannotBeWrittenReason[] = "フォルダーがないか、フォルダーに書き込めません。";
const char kSaveFileCannotBeWrittenReason[] = "ファイルが読み取り専用か、書き込めるファイルではありません。";
const char kSaveWriteFailedReason[] = "書き込みに失敗しました。";

// The line is quoted inside a UTF-8 sentence and must itself be UTF-8; it holds a character that
// code page 932 lacks, so it could not be passed in that encoding anyway.
std::string SaveOutsideCp932Reason(std::string_view line)
{
    return fmt::format("'{}' に、コードページ 932 にない文字があります (CSV UTF-8 で保存できます)。", line);
}

// Explains a refusal, not a failed write: the chosen file is the one the window reads its holidays
// from, and a saved list in its place would leave no rules to read. Like the other reasons it is a
// full sentence, fit for CannotSaveFileMessage.
std::string SaveOverRuleFileReason(std::string_view rule_path)
{
    return fmt::format("このウィンドウが祝日を読む祝日定義ファイル {} です。上書きすると祝日を一覧できなくなります。",
                       rule_path);
}

std::string ReplaceExistingFileQuestion(std::string_view path)
{
    return fmt::format("{} は既にあります。置き換えますか。", path);
}

// Repeats the verb of ReplaceExistingFileQuestion, so that the button reads as the answer to it.
// Reword the two together.
const char kReplaceButtonText[] = "置き換える";

std::string TooLargeSettingsReason(std::size_t max_bytes)
{
    // The shift by 20 divides by 1048576 and drops the remainder: 1048576 reads as 1 MiB, but so
    // would 1572864. The exact byte count beside it keeps the sentence true for a limit that is no
    // whole number of MiB.
    return fmt::format("ファイルが {} MiB ({} バイト) を超えていて、設定ファイルとして扱えません。", max_bytes >> 20,
                       max_bytes);
}

// A plain {} ignores the locale, so 2026 gives "2026年" and never a year with a thousands
// separator.
std::string WorkdaysYearText(std::int32_t year)
{
    return fmt::format("{}年", year);
}

std::string WorkdaysMonthText(unsigned month)
{
    return fmt::format("{}月", month);
}

const char kWorkdaysDaysOffText[] = "休日";
const char kWorkdaysWorkingText[] = "稼働日";
const char kWorkdaysTotalText[] = "合計";

const char kDateConvertErrorMessage[] = "日付に変換できない値が渡されました";

const char kMissingHolidayFileMessage[] = "祝日定義ファイルが存在しません。";

// The reason is appended as it is and must be a sentence ending in "。", for example the result of
// TooLargeSettingsReason.
std::string CannotWriteSettingsMessage(std::string_view path, std::string_view reason)
{
    return fmt::format("{} に書き込めません。{}", path, reason);
}

// Puts the message on a line of its own above the question. It may be any finished sentence, such
// as the one CannotWriteSettingsMessage returns, and nothing is added to its end but the line
// break.
std::string CloseWithoutSavingQuestion(std::string_view message)
{
    return fmt::format("{}\nウィンドウの位置と大きさを保存せずに閉じますか。", message);
}

// Names what happens instead of a bare yes, in the words of CloseWithoutSavingQuestion;
// kCancelButtonText is the other answer.
const char kCloseWithoutSavingButtonText[] = "保存せずに閉じる";
const char kCancelButtonText[] = "キャンセル";

// Tells the consequence along with the cause: the window opens at its initial place and size. The
// limit is given twice, in whole MiB rounded down and in exact bytes, as in
// TooLargeSettingsReason.
std::string SettingsNotReadMessage(std::string_view path, std::size_t max_bytes)
{
    return fmt::format("設定ファイル {} は {} MiB ({} バイト) を超えているため、読み込みませんでした。"
                       "ウィンドウは初めの位置と大きさで開きます。",
                       path, max_bytes >> 20, max_bytes);
}

// Counts in KiB, with a shift by 10, where the settings messages count in MiB: 65536 gives "64 KiB
// (65536 バイト)". A limit below 1 MiB would read as 0 with their shift.
std::string TooLargeHolidayFileMessage(std::size_t max_bytes)
{
    return fmt::format("祝日定義ファイルが大きすぎます。読み込めるのは {} KiB ({} バイト) までです。", max_bytes >> 10,
                       max_bytes);
}

// Prints the number as it is passed. No offset is added, so the caller has to count lines the way
// the user sees them in an editor.
std::string BadHolidayLineMessage(std::int64_t line_number)
{
    return fmt::format("祝日定義ファイル {} 行の祝日定義に誤りがありました。", line_number);
}

// Returns a view into the static table, so callers may keep it or cut it, as
// ja::CalendarWeekdayHead does.
std::string_view JapaneseWeekdayName(std::chrono::weekday day)
{
    // A weekday may hold a value that is no day of the week. The remainder keeps the index inside
    // the table even then: weekday{8} has the encoding 8 and comes out as index 1, 月曜日, instead of
    // a read past the end.
    return kJapaneseWeekdayNames[day.c_encoding() % kJapaneseWeekdayNames.size()];
}

namespace ja {

// Quotes the rule as it stands in the file, as in "Nalo_ja.csv 2 行: 憲法記念日,5,d3,1949,". The window
// tests expect this as the first line of a row's reason.
std::string ReasonRuleLine(std::string_view file_name, std::int64_t line_number, std::string_view line)
{
    return fmt::format("{} {} 行: {}", file_name, line_number, line);
}

// Writes the numbers without leading zeros and without asking whether the day exists. 2026, 5 and
// 3 give "2026年5月3日"; with no year the same day is "5月3日".
std::string DayText(std::optional<int> year, unsigned month, unsigned day)
{
    return year ? fmt::format("{}年{}月{}日", *year, month, day) : fmt::format("{}月{}日", month, day);
}

// Leaves the year out because the rule names a day of the year and not one date. The years it
// holds for come from RuleYears or RuleYearsOnly.
std::string FixedDayRule(unsigned month, unsigned day)
{
    return DayText(std::nullopt, month, day);
}

// January, 2 and Monday give "1月の第2月曜日". The number is printed as it is, so nth must already be
// the count within the month.
std::string NthWeekdayRule(unsigned month, int nth, std::chrono::weekday weekday)
{
    return fmt::format("{}月の第{}{}", month, nth, JapaneseWeekdayName(weekday));
}

// Tests for March alone; any other month is called the autumn equinox. The caller therefore has to
// pass 3 or 9, the two months that kCheckEquinoxMonth allows for eqx.
std::string_view EquinoxRule(unsigned month)
{
    return month == 3 ? "春分日 (計算式による)" : "秋分日 (計算式による)";
}

// Quotes the rule field itself instead of putting it into words, for a day rule that none of the
// functions above describes.
std::string OtherDayRule(unsigned month, std::string_view rule_field)
{
    return fmt::format("{}月、日の規則 {}", month, rule_field);
}

// Starts with "、" because it continues a rule's text: "5月6日" followed by this for 2026 reads
// "5月6日、2026年のみ". On its own it is no sentence.
std::string RuleYearsOnly(std::int32_t year)
{
    return fmt::format("、{}年のみ", year);
}

// Continues a rule's text in the same way. No last year means that the rule still runs: 1949 alone
// gives "、1949年から毎年". Equal first and last years would read as a span from a year to itself, which
// RuleYearsOnly puts better.
std::string RuleYears(std::int32_t first_year, std::optional<std::int32_t> last_year)
{
    return last_year ? fmt::format("、{}年から{}年まで毎年", first_year, *last_year)
                     : fmt::format("、{}年から毎年", first_year);
}

// The weekday is that of the holiday being replaced, not of the substitute: 憲法記念日, "5月3日", Sunday
// and 振替休日 give "憲法記念日 (5月3日 日曜日) の振替休日". The day comes as finished text, for instance from
// DayText.
std::string SubstituteReason(std::string_view holiday, std::string_view day, std::chrono::weekday weekday,
                             std::string_view substitute_name)
{
    return fmt::format("{} ({} {}) の{}", holiday, day, JapaneseWeekdayName(weekday), substitute_name);
}

// Takes the name and day of the holiday before, then those of the holiday after. All four have the
// same type, so the compiler does not notice a swapped pair; the sentence would only read wrongly.
std::string CitizensDayReason(std::string_view before, std::string_view before_day, std::string_view after,
                              std::string_view after_day)
{
    return fmt::format("{} ({}) と{} ({}) にはさまれた日", before, before_day, after, after_day);
}

// A year in which the era changes carries both names, in the order of eras: 2019 with 平成 31 and 令和
// 1 gives "2019年（平成31年・令和元年） 日本の祝日".
std::string CalendarPageTitle(std::int32_t year, std::span<const EraYear> eras)
{
    // Indexed by the value of EraYear::era without a check, so the order here must be that of its
    // enumerators, counted from 0. A new era needs its name here before an EraYear may carry it.
    static constexpr const char* kEraNames[] = {"明治", "大正", "昭和", "平成", "令和"};
    std::string era_years;
    for (const EraYear& e : eras) {
        // Sets the dot between eras only. The text is empty in the first round alone, since each
        // round adds at least "年".
        if (!era_years.empty()) {
            era_years += "・";
        }
        era_years += kEraNames[static_cast<std::size_t>(e.era)];
        // The first year of an era is written 元, not 1.
        era_years += e.year == 1 ? std::string("元") : std::to_string(e.year);
        era_years += "年";
    }
    // Without an era the brackets are left out too, so the title never shows an empty pair.
    return era_years.empty() ? fmt::format("{}年 日本の祝日", year)
                             : fmt::format("{}年（{}） 日本の祝日", year, era_years);
}

std::string CalendarMonthTitle(unsigned month)
{
    return fmt::format("{}月", month);
}

std::string CalendarMonthDaysOff(std::int64_t days)
{
    return fmt::format("休日 {}日", days);
}

// The text says that Saturdays, Sundays and holidays are what is counted, so days must be a count
// made with just those days off.
std::string CalendarYearDaysOff(std::int64_t days)
{
    return fmt::format("年間の休日 {}日（土曜・日曜と祝日）", days);
}

// No leading zeros: 5 and 3 give "5/3".
std::string CalendarShortDate(unsigned month, unsigned day)
{
    return fmt::format("{}/{}", month, day);
}

// The result lies in the static table of names, so no string is made and the view outlives the
// call.
std::string_view CalendarWeekdayHead(std::chrono::weekday day)
{
    // The name's first character, "日" of "日曜日": three bytes of UTF-8.
    return JapaneseWeekdayName(day).substr(0, 3);
}

}  // namespace ja

}  // namespace twnalo
