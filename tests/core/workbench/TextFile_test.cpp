#include "workbench/TextFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/FileLock.h"

namespace qor {
namespace {

using test::TempDir;

std::vector<std::string> allByteLines() {
    // Every byte but the line break, with the rich-text specials in odd places.
    std::vector<std::string> lines;
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != '\n') all.push_back(static_cast<char>(b));
    lines.push_back(all);
    lines.push_back("");
    lines.push_back("\\par {braces} \\'41 \\\\ } {");
    lines.push_back("caf\xE9 \xFF\x80 end ");
    lines.push_back("");
    return lines;
}

TEST(TextFileTest, RichTextRoundTripsEveryByte) {
    auto lines = allByteLines();
    EXPECT_EQ(readRichText(writeRichText(lines)), lines);
    EXPECT_TRUE(isRichText(writeRichText(lines)));
    EXPECT_TRUE(readRichText(writeRichText({})).empty());
}

TEST(TextFileTest, PlainFileOpenedSavedAndReopenedKeepsItsBytes) {
    TempDir dir;
    std::string src =
        "Line one \\ with {braces}\r\ncaf\xE9 \xA3"
        "5 \xFF\n\ttab\n";
    writeFileBytes(dir.file("in.txt"), src);
    auto lines = readTextFile(dir.file("in.txt"));
    ASSERT_EQ(lines, (std::vector<std::string>{"Line one \\ with {braces}",
                                               "caf\xE9 \xA3"
                                               "5 \xFF",
                                               "\ttab"}));
    writeRichFile(dir.file("out.rtf"), lines);
    EXPECT_EQ(readTextFile(dir.file("out.rtf")), lines);
}

TEST(TextFileTest, Utf8TextBecomesItsLatin1CharactersAndAnythingElseStaysBytes) {
    struct Case {
        const char* name;
        std::string bytes, text;
        std::size_t kept;  // characters beyond Latin-1, kept as bytes
    };
    const Case cases[] = {
        {"accents",
         "Caf\xC3\xA9 na\xC3\xAFve \xC2\xA3"
         "5",
         "Caf\xE9 na\xEFve \xA3"
         "5",
         0},
        {"byte order mark",
         "\xEF\xBB\xBF\xC3\x9C"
         "ber",
         "\xDC"
         "ber",
         0},
        {"euro and dash kept", "5 \xE2\x82\xAC \xE2\x80\x94 \xC3\xA9",
         "5 \xE2\x82\xAC \xE2\x80\x94 \xE9", 2},
        {"emoji kept", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80", 1},
        {"ascii", "plain text", "plain text", 0},
        // Not UTF-8: read byte for byte.
        {"latin-1", "caf\xE9 \xFF", "caf\xE9 \xFF", 0},
        {"overlong", "\xC0\xAF \xC3\xA9", "\xC0\xAF \xC3\xA9", 0},
        {"surrogate", "\xED\xA0\x80 \xC3\xA9", "\xED\xA0\x80 \xC3\xA9", 0},
        {"cut short", "\xC3\xA9\xC3", "\xC3\xA9\xC3", 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", 0},
    };
    for (const auto& c : cases) {
        Utf8Decoded d = decodeUtf8ToLatin1(c.bytes);
        EXPECT_EQ(d.text, c.text) << c.name;
        EXPECT_EQ(d.unrepresentable, c.kept) << c.name;
    }
}

TEST(TextFileTest, AUtf8FileSaysOnceWhatItCouldNotRepresent) {
    TempDir dir;
    writeFileBytes(dir.file("u.txt"),
                   "Caf\xC3\xA9\n\xE2\x82\xAC"
                   "1 \xE2\x82\xAC"
                   "2\n\xE2\x80\x94\n");
    std::string note;
    auto lines = readTextFile(dir.file("u.txt"), &note);
    EXPECT_EQ(lines, (std::vector<std::string>{"Caf\xE9",
                                               "\xE2\x82\xAC"
                                               "1 \xE2\x82\xAC"
                                               "2",
                                               "\xE2\x80\x94"}));
    EXPECT_EQ(note,
              "u.txt is UTF-8 text. 3 of its characters (U+20AC, U+20AC, U+2014) are not in the "
              "8-bit character set and were kept as their UTF-8 bytes.");
    writeFileBytes(dir.file("l.txt"), "Caf\xC3\xA9\n");
    readTextFile(dir.file("l.txt"), &note);
    EXPECT_EQ(note, "");
}

TEST(TextFileTest, ReplacingAFileLeavesNoHalfWrittenCopy) {
    TempDir dir;
    const std::string path = dir.file("sub/list.txt");  // the folder is made
    replacePlainFile(path, {"2", "a"});
    EXPECT_EQ(readFileBytes(path), "2\na\n");
    replacePlainFile(path, {"3"});
    EXPECT_EQ(readFileBytes(path), "3\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    // A folder standing where the file should go: refused, and nothing is left behind.
    std::filesystem::create_directories(dir.file("taken"));
    EXPECT_THROW(replacePlainFile(dir.file("taken"), {"1"}), UserError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")),
                            std::filesystem::directory_iterator{}),
              2);  // sub and taken: no temporary left behind
}

// Every save goes through a new file renamed over the old one: a save that ends early
// leaves the old file as it was, the old file's permissions survive, and a link at the
// path is replaced rather than followed to some other file.
TEST(TextFileTest, ASaveThatEndsEarlyLeavesTheOldFileWhole) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string path = dir.file("msg.txt");
    writeFileBytes(path, "the old text\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string big(10'000'000, 'x');
    std::vector<double> seen;
    bool done = writeFileBytes(path, big, [&](double f) {
        seen.push_back(f);
        return false;  // Stop after the first slice
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(readFileBytes(path), "the old text\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("")), fs::directory_iterator{}), 1);

    seen.clear();
    EXPECT_TRUE(writeFileBytes(path, big, [&](double f) { return seen.push_back(f), true; }));
    EXPECT_EQ(readFileBytes(path), big);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen.back(), 1.0);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::create_symlink("msg.txt", dir.file("link.txt"));
    writeFileBytes(dir.file("link.txt"), "new\n");
    EXPECT_FALSE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readFileBytes(dir.file("link.txt")), "new\n");
    EXPECT_EQ(readFileBytes(path), big);
}

TEST(TextFileTest, RecoversTextOfAWordProcessorDocument) {
    const std::string doc =
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 "
        "Times New Roman;}{\\f1\\fswiss Arial{\\*\\panose 020b0604020202020204};}}"
        "{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator Some Writer 1.0;}"
        "{\\stylesheet{\\ql \\f0\\fs24 Normal;}}{\\info{\\title Notes}{\\author A}}"
        "\\pard\\plain \\ql \\f0\\fs24 {\\b Attack} at dawn\\'2c said the {\\i general}\\par\n"
        "It\\rquote s \\u8220\\'93quoted\\u8221\\'94 and caf\\u233\\'e9\\tab x\\line"
        " next\\par\n{\\header page}\\pard last\\par }";
    EXPECT_EQ(readRichText(doc),
              (std::vector<std::string>{"Attack at dawn, said the general",
                                        "It\x92s \x93quoted\x94 and caf\xE9\tx", "next", "last"}));
}

// Files that are not what they seem: each is refused with a message or read as the text it
// holds, never as an empty text or a text with stray bytes.
TEST(TextFileTest, OddFilesAreReadAsTheirTextOrRefused) {
    auto utf16le = [](const std::string& ascii, bool mark) {
        std::string out = mark ? "\xFF\xFE" : "";
        for (char c : ascii) out += std::string{c, '\0'};
        return out;
    };
    auto utf16be = [](const std::string& ascii) {
        std::string out = "\xFE\xFF";
        for (char c : ascii) out += std::string{'\0', c};
        return out;
    };
    const std::string doc = "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier;}}\\f0 one\\par two\\par}";
    struct Case {
        const char* why;
        std::string bytes;
        std::vector<std::string> lines;
        const char* noteHas;  // "" for no note
    } cases[] = {
        // The mark would otherwise lead the first line as three stray characters.
        {"byte order mark before rich text", "\xEF\xBB\xBF" + doc, {"one", "two"}, ""},
        {"UTF-16 with its mark", utf16le("Attack\r\nat dawn\r\n", true), {"Attack", "at dawn"}, ""},
        {"UTF-16 without a mark", utf16le("Attack at dawn\n", false), {"Attack at dawn"}, ""},
        {"big-endian UTF-16", utf16be("caf\xE9\n"), {"caf\xE9"}, ""},
        // A character beyond the 8-bit set is kept and counted, as for UTF-8.
        {"UTF-16 beyond Latin-1",
         std::string("\xFF\xFE\xAC\x20x\0", 6),
         {"\xE2\x82\xACx"},
         "is UTF-16 text. 1"},
        // "\*" only means "skip this group" at the start of one.
        {"stray \\* outside a group",
         "{\\rtf1 one \\* two\\par three\\par}",
         {"one  two", "three"},
         ""},
        {"rich text cut off",
         doc.substr(0, doc.size() - 5),
         {"one", "two"},
         "ends before its rich text"},
        {"rich text cut after a backslash",
         "{\\rtf1 one\\par two\\",
         {"one", "two"},
         "ends before"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        writeFileBytes(dir.file("f"), c.bytes);
        std::string note;
        EXPECT_EQ(readTextFile(dir.file("f"), &note), c.lines);
        if (*c.noteHas)
            EXPECT_NE(note.find(c.noteHas), std::string::npos) << note;
        else
            EXPECT_EQ(note, "");
    }
}

TEST(TextFileTest, FoldersAndOversizedFilesAreRefusedByName) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("notes"));
    try {
        readTextFile(dir.file("notes"));
        FAIL() << "a folder read as an empty text";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + dir.file("notes") + "\". It is a folder.");
    }
    writeFileBytes(dir.file("big"), std::string(1001, 'a'));
    EXPECT_EQ(readTextFile(dir.file("big"), nullptr, {}, 1001).size(), 1u);
    try {
        readTextFile(dir.file("big"), nullptr, {}, 1000);
        FAIL() << "a file over the limit was read";
    } catch (const UserError& e) {
        EXPECT_NE(
            std::string(e.what()).find("holds 1001 bytes; files of at most 1000 bytes are opened"),
            std::string::npos)
            << e.what();
    }
}

// A pipe or a device where a text should be is refused by name at once (opening a pipe
// would wait for a writer for ever, a device would fill the memory); so is a file over the
// limit, which the message states. Run in a child that an alarm ends, should a read hang.
TEST(TextFileTest, PipesDevicesAndHugeFilesAreRefusedAtOnceByName) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const std::string huge = dir.file("huge.txt");
    { std::ofstream(huge).put('x'); }
    std::filesystem::resize_file(huge, kMaxTextFileBytes + 1);  // sparse: no disk used
    const struct {
        std::string path, says;
    } cases[] = {
        {dir.file("fifo"), "It is a pipe (FIFO), not a file."},
        {"/dev/zero", "It is a device, not a file."},
        {huge, "It holds 134217729 bytes; files of at most 128 MB are opened."},
    };
    for (const auto& c : cases) {
        std::string report = test::inChild(
            [&] {
                try {
                    readTextFile(c.path);
                    return std::string("read as a text");
                } catch (const UserError& e) {
                    const std::string want = "Cannot open file \"" + c.path + "\". " + c.says;
                    return e.what() == want ? std::string() : std::string(e.what());
                }
            },
            10);
        EXPECT_EQ(report, "") << c.path;
    }
}

// A load can be stopped part way; it then returns what it read so far.
TEST(TextFileTest, AStoppedReadEndsAfterItsFirstSlice) {
    TempDir dir;
    writeFileBytes(dir.file("big.txt"), std::string(10'000'000, 'a'));
    int calls = 0;
    std::string got = readFileBytes(dir.file("big.txt"), [&](double) { return ++calls, false; });
    EXPECT_EQ(calls, 1);
    EXPECT_LT(got.size(), 10'000'000u);
}

// A save in a folder that takes no new file, of a file that may be written, on a disk that
// fills up: refused with the reason, and the file keeps every byte (it is never cut to be
// written in place). As "nobody", since root may create files anywhere.
TEST(TextFileTest, AFolderThatTakesNoNewFileRefusesTheSaveAndKeepsTheFile) {
    namespace fs = std::filesystem;
    TempDir dir;
    fs::create_directories(dir.file("shared"));
    const std::string path = dir.file("shared/list.txt");
    writeFileBytes(path, "2\nant\n123\nbee\n122\n");
    fs::permissions(path, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                             fs::perms::others_exec));
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.file("shared"), fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec);
    std::string report = test::inChild([&] {
        if (std::string why = test::dropRootPrivileges(); !why.empty()) return why;
        if (::access(dir.file("shared").c_str(), W_OK) == 0) return std::string("folder writable");
        std::signal(SIGXFSZ, SIG_IGN);  // a failed write, as on a full disk
        rlimit small{4, 4};
        setrlimit(RLIMIT_FSIZE, &small);
        try {
            writeFileBytes(path, "3\nant\n123\nbee\n122\ncat\n123\n");
            return std::string("saved");
        } catch (const UserError& e) {
            const std::string m = e.what();
            return m.find("the folder takes no new file") != std::string::npos &&
                           m.find("The file is unchanged.") != std::string::npos
                       ? std::string()
                       : m;
        }
    });
    fs::permissions(dir.file("shared"), fs::perms::owner_all);
    EXPECT_EQ(report, "");
    EXPECT_EQ(readFileBytes(path), "2\nant\n123\nbee\n122\n");
}

// A private key exists readable by its owner only from its first byte: a program killed
// while writing it never leaves the secret readable by others, whatever the umask.
TEST(TextFileTest, ASecretIsReadableByItsOwnerOnlyFromItsFirstByte) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string path = dir.file("secret.txt");
    writeFileBytes(path, "old\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    const mode_t oldMask = ::umask(0);
    std::vector<fs::perms> whileWritten;
    writeFileBytes(
        path, std::string(9'000'000, '7'),
        [&](double) {
            for (const auto& e : fs::directory_iterator(dir.path))
                if (e.path().filename().string().rfind(".secret.txt.", 0) == 0)
                    whileWritten.push_back(e.status().permissions() & fs::perms::all);
            return true;
        },
        FileAccess::OwnerOnly);
    ::umask(oldMask);
    ASSERT_FALSE(whileWritten.empty());
    for (fs::perms p : whileWritten) EXPECT_EQ(p, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// What a killed save left beside a file (".NAME.PID.N.new" of a process that is gone) goes
// at the next save of that file; a living process's temporary and other files' stay.
TEST(TextFileTest, TheNextSaveRemovesTheTemporariesOfAKilledSave) {
    namespace fs = std::filesystem;
    TempDir dir;
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = dir.file(".list.txt." + std::to_string(gone) + ".0.new");
    const std::string living = dir.file(".list.txt." + std::to_string(::getppid()) + ".3.new");
    const std::string other = dir.file(".other.txt." + std::to_string(gone) + ".0.new");
    const std::string unlike = dir.file(".list.txt.12x.0.new");
    for (const auto& p : {dead, living, other, unlike}) writeFileBytes(p, "half a save");
    writePlainFile(dir.file("list.txt"), {"1", "ant", "123"});
    EXPECT_FALSE(fs::exists(dead));
    for (const auto& p : {living, other, unlike}) EXPECT_TRUE(fs::exists(p)) << p;
}

// A lock held by one copy of the program makes another wait, and then give up with a
// message rather than hang.
TEST(TextFileTest, AHeldLockMakesTheNextOneWaitThenGiveUp) {
    TempDir dir;
    const std::string lockPath = lockFileFor(dir.file("Words.txt"));
    EXPECT_EQ(lockPath, dir.file(".Words.txt.lock"));
    {
        FileLock first(lockPath, dir.file("Words.txt"));
        EXPECT_TRUE(first.held());
        try {
            FileLock second(lockPath, dir.file("Words.txt"), true, std::chrono::milliseconds(50));
            FAIL() << "two locks at once";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find("is being changed by another copy"),
                      std::string::npos);
        }
    }
    FileLock again(lockPath, dir.file("Words.txt"), true, std::chrono::milliseconds(50));
    EXPECT_TRUE(again.held());
    // A reader makes no lock file where there is none.
    FileLock reader(lockFileFor(dir.file("GameData.txt")), dir.file("GameData.txt"), false);
    EXPECT_FALSE(reader.held());
    EXPECT_FALSE(std::filesystem::exists(lockFileFor(dir.file("GameData.txt"))));
}

TEST(TextFileTest, MissingFileNamesThePath) {
    try {
        readTextFile("/nonexistent/dir/x.txt");
        FAIL();
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/x.txt"), std::string::npos);
    }
}

TEST(TextFileTest, ChangesExtensions) {
    struct Case {
        const char *name, *ext, *want;
    } cases[] = {{"none", ".cip", "none.cip"},
                 {"msg.txt", ".cip", "msg.cip"},
                 {"msg.cip", ".txt", "msg.txt"},
                 {"a.b.c", ".cip", "a.b.cip"},
                 {"dir.d/file", ".bin", "dir.d/file.bin"}};
    for (const auto& c : cases) EXPECT_EQ(changeExtension(c.name, c.ext), c.want) << c.name;
}

}  // namespace
}  // namespace qor
