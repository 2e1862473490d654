/*
 * Tests IniFile, a handle that reads and saves one settings file on disk. Reads follow the file as
 * it is now, so changes made by other programs or other handles are seen. Each write starts from
 * the current contents, so it keeps those changes. A failed or refused save leaves both the file
 * and later reads unchanged. Update groups writes into one save, and Snapshot gives a document
 * that stays fixed.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "ini_test_folder.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using test::IniTestFolder;
using test::IniText;
using test::ReadBytes;
using test::WriteBytes;

TEST(IniFile, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    EXPECT_EQ(ini.Read("s", "k"), std::nullopt);
    EXPECT_EQ(ini.ReadString("s", "k", "def"), "def");
    EXPECT_TRUE(ini.ReadSections().empty());
    // Reading creates nothing; the file appears only with the first write.
    EXPECT_FALSE(fs::exists(ini.path()));

    ini.WriteString("s", "k", "v");
    EXPECT_EQ(ReadBytes(ini.path()), IniText({"[s]", "k=v"}));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"config.ini"});
}

TEST(IniFile, TypedReadsFallBackWhenTheTextDoesNotFit) {
    // Integers take plain decimal digits with an optional sign and surrounding blanks.
    // "2147483647" reads, while "2147483648" and "-2147483649" fall back to 7, as do "1.5", "0x10"
    // and "3 4". Reals accept an exponent ("1e3" gives 1000) but not a decimal comma ("19,4"). The
    // bool default is true, so only "0" shows a false reading.
    struct Case {
        const char* text;
        int integer;   // default 7
        bool boolean;  // default true
        double real;   // default 1.5
    } cases[] = {
        {"12", 12, true, 12},
        {"  -3  ", -3, true, -3},
        {"+4", 4, true, 4},
        {"0", 0, false, 0},
        {"", 7, true, 1.5},
        {"abc", 7, true, 1.5},
        {"1.5", 7, true, 1.5},
        {"-102.25", 7, true, -102.25},
        {"1e3", 7, true, 1000},
        {"19,4", 7, true, 1.5},
        {"3 4", 7, true, 1.5},
        {"0x10", 7, true, 1.5},
        {"2147483647", 2147483647, true, 2147483647},
        {"2147483648", 7, true, 2147483648.0},
        {"-2147483649", 7, true, -2147483649.0},
    };
    IniTestFolder folder;
    IniFile ini(folder / "t.ini");
    for (const auto& c : cases) {
        // The same handle must see each text written straight to disk.
        WriteBytes(ini.path(), std::string("[s]\nk=") + c.text + "\n");
        EXPECT_EQ(ini.ReadInteger("s", "k", 7), c.integer) << c.text;
        EXPECT_EQ(ini.ReadBool("s", "k", true), c.boolean) << c.text;
        EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "k", 1.5), c.real) << c.text;
    }
    EXPECT_EQ(ini.ReadInteger("s", "missing", 7), 7);
    EXPECT_FALSE(ini.ReadBool("s", "missing", false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "missing", -1), -1);
}

TEST(IniFile, TypedWritesUseThePlainDecimalTexts) {
    IniTestFolder folder;
    IniFile ini(folder / "t.ini");
    ini.WriteInteger("s", "int", -5);
    ini.WriteBool("s", "yes", true);
    ini.WriteBool("s", "no", false);
    // 19.4326 is written with no padding digits, and -102 is written as "-102" with no fraction.
    ini.WriteFloat("s", "real", 19.4326);
    ini.WriteFloat("s", "whole", -102);
    EXPECT_EQ(ReadBytes(ini.path()),
              IniText({"[s]", "int=-5", "yes=1", "no=0", "real=19.4326", "whole=-102"}));
}

TEST(IniFile, EditsReachTheDiskInFileOrder) {
    IniTestFolder folder;
    IniFile ini(folder / "geo.ini");
    ini.WriteString("Casa", "name", "Casa");
    ini.WriteString("Obra", "name", "Obra");
    ini.WriteString("casa", "rad", "150");
    ini.WriteString("Patio", "name", "Patio");
    // Names match without case. This replaces the value of the existing "name" key of "Casa", and
    // ReadSection below still lists that key in lower case.
    ini.WriteString("CASA", "NAME", "Casa 2");
    ini.EraseSection("obra");
    // Deleting the only key leaves an empty "[Patio]" behind, so SectionExists stays true below.
    ini.DeleteKey("patio", "Name");

    IniFile other(ini.path());  // sees only what was saved
    EXPECT_EQ(other.ReadSections(), (std::vector<std::string>{"Casa", "Patio"}));
    EXPECT_EQ(other.ReadSection("casa"), (std::vector<std::string>{"name", "rad"}));
    EXPECT_EQ(other.Read("Casa", "name"), "Casa 2");
    EXPECT_TRUE(other.SectionExists("PATIO"));
    EXPECT_FALSE(other.ValueExists("Patio", "name"));
    EXPECT_FALSE(other.SectionExists("Obra"));
}

// Each way another program may change the file between two uses of ours.
TEST(IniFile, OutsideEditsAreSeenAndKeptByTheNextWrite) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> edit;
        std::optional<std::string> k;  // the value read afterwards
    } cases[] = {
        {"in place, same size", [](const fs::path& p) { WriteBytes(p, "[s]\nk=2\n"); }, "2"},
        {"in place, longer", [](const fs::path& p) { WriteBytes(p, "[s]\nk=22\n"); }, "22"},
        {"in place, same size and time",
         [](const fs::path& p) {
             // After a same-size rewrite, restoring the old time leaves both size and modification
             // time as they were, yet the new value must still be seen.
             auto time = fs::last_write_time(p);
             WriteBytes(p, "[s]\nk=2\n");
             fs::last_write_time(p, time);
         },
         "2"},
        {"replaced by a rename",
         [](const fs::path& p) {
             // The file at the path is replaced by a different file, not rewritten.
             WriteBytes(p.string() + ".new", "[s]\nk=2\n");
             fs::rename(p.string() + ".new", p);
         },
         "2"},
        {"removed", [](const fs::path& p) { fs::remove(p); }, std::nullopt},
    };
    for (const auto& c : cases) {
        // Without a read first, the write must still pick up the outside change instead of saving
        // over it from what the handle saw earlier.
        for (bool read_first : {true, false}) {
            IniTestFolder folder;
            IniFile ini(folder / "config.ini");
            ini.WriteString("s", "k", "1");
            ASSERT_EQ(ini.Read("s", "k"), "1");
            c.edit(ini.path());
            if (read_first) {
                EXPECT_EQ(ini.Read("s", "k"), c.k) << c.name;
            }

            ini.WriteString("t", "mine", "x");
            // A fresh handle sees only what is on disk, so both the outside change and the new key
            // must be there.
            IniFile fresh(ini.path());
            EXPECT_EQ(fresh.Read("s", "k"), c.k) << c.name << (read_first ? ", read first" : "");
            EXPECT_EQ(fresh.Read("t", "mine"), "x") << c.name;
        }
    }
}

TEST(IniFile, SnapshotStaysAsItWasWhileReadsFollowTheFile) {
    IniTestFolder folder;
    IniFile geo(folder / "geo.ini");
    geo.WriteString("A", "rad", "100");
    // Taken before the next write, this snapshot must keep showing 100 after both that write and
    // an outside rewrite.
    const auto before = geo.Snapshot();
    geo.WriteString("A", "rad", "200");
    WriteBytes(geo.path(), "[A]\nrad=300\n[B]\nrad=1\n");
    EXPECT_EQ(before->Read("a", "rad"), "100");
    EXPECT_FALSE(before->HasSection("B"));
    // A new snapshot reflects the rewritten file, and plain reads give 300, not the 200 this
    // handle wrote.
    EXPECT_EQ(geo.Snapshot()->SectionNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(geo.Read("A", "rad"), "300");
}

TEST(IniFile, TwoHandlesOnOneFileKeepEachOthersWrites) {
    IniTestFolder folder;
    // Each handle's write starts from what the other saved. All three sections reach the file, and
    // a sees b's erase of m1.
    IniFile a(folder / "mar.ini"), b(folder / "mar.ini");
    a.WriteString("m1", "ico", "1x");
    b.WriteString("m2", "ico", "2b");
    a.WriteString("m3", "ico", "3r");
    b.EraseSection("m1");
    EXPECT_EQ(a.ReadSections(), (std::vector<std::string>{"m2", "m3"}));
}

TEST(IniFile, BatchIsSavedWholeOrNotAtAll) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    ini.WriteString("map", "la", "23");
    const std::string before = ReadBytes(ini.path());

    // The second write has "=" in its key and throws, so the first write in the same batch must
    // not be saved either.
    EXPECT_THROW(ini.Update([](IniFile::Batch& b) {
        b.WriteFloat("map", "la", 19.5);
        b.WriteString("map", "bad=key", "1");
    }),
                 std::invalid_argument);
    // Neither the file bytes nor the handle's reads show the abandoned 19.5.
    EXPECT_EQ(ReadBytes(ini.path()), before);
    EXPECT_EQ(ini.Read("map", "la"), "23");

    ini.Update([](IniFile::Batch& b) {
        b.WriteFloat("map", "la", 19.5);
        EXPECT_EQ(b.Read("map", "la"), "19.5");  // a batch reads its own writes
        b.WriteFloat("map", "lo", -99.25);
    });
    EXPECT_EQ(ReadBytes(ini.path()), IniText({"[map]", "la=19.5", "lo=-99.25"}));
}

TEST(IniFile, SaveLeavesNoTemporaryFileAndKeepsPermissions) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    // Twenty saves cycle through k0, k1 and k2, each replacing that key's value. Three keys remain
    // and no temporary is left.
    for (int i = 0; i < 20; ++i) ini.WriteInteger("s", "k" + std::to_string(i % 3), i);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"config.ini"});
    EXPECT_EQ(ini.ReadSection("s"), (std::vector<std::string>{"k0", "k1", "k2"}));
#ifndef _WIN32
    // A save must keep the file's own permissions, here owner read and write only.
    fs::permissions(ini.path(), fs::perms::owner_read | fs::perms::owner_write);
    ini.WriteString("s", "k0", "x");
    EXPECT_EQ(fs::status(ini.path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
#endif
}

// A save killed between creating its temporary file and renaming it leaves the temporary
// behind; a later save removes it once it is old, and never a young one or another file's.
TEST(IniFile, SaveRemovesOldTemporariesOfKilledSaves) {
    IniTestFolder folder;
    // Creates a file holding a broken section header and sets its modification time that many
    // minutes back.
    auto touch = [&](const std::string& name, std::chrono::minutes age) {
        std::ofstream(folder / name) << "[half";
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    };
    touch("config.ini.3fa9c2d1e0b4.tmp", std::chrono::minutes(60));
    touch("config.ini.77aa.tmp", std::chrono::minutes(1));        // a save may still own it
    touch("geo.ini.3fa9c2d1e0b4.tmp", std::chrono::minutes(60));  // another file's
    touch("config.ini.notes.tmp", std::chrono::minutes(60));      // not one of ours
    // Only config.ini.3fa9c2d1e0b4.tmp, which carries this file's name, a tag and an age of an
    // hour, is expected to be gone after the save.
    IniFile ini(folder / "config.ini");
    ini.WriteInteger("s", "k", 1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"config.ini", "config.ini.77aa.tmp",
                                                        "config.ini.notes.tmp",
                                                        "geo.ini.3fa9c2d1e0b4.tmp"}));
}

// Names outside ASCII, the file's own or another in its folder, take the same way: on Windows
// they are outside the ANSI code page a narrow path string would use.
TEST(IniFile, SaveRemovesOldTemporariesWhateverTheNames) {
    IniTestFolder folder;
    // Both temporaries are an hour old; only the one starting with this file's own name is
    // expected to go.
    const fs::path names[] = {fs::path(u8"configuración.ini.3fa9c2d1e0b4.tmp"),
                              fs::path(u8"日本.ini.3fa9c2d1e0b4.tmp")};
    for (const fs::path& name : names) {
        std::ofstream(folder.path() / name) << "[half";
        fs::last_write_time(folder.path() / name,
                            fs::file_time_type::clock::now() - std::chrono::minutes(60));
    }
    IniFile ini(folder.path() / fs::path(u8"configuración.ini"));
    ini.WriteInteger("s", "k", 1);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"configuración.ini", "日本.ini.3fa9c2d1e0b4.tmp"}));
    EXPECT_EQ(IniFile(ini.path()).Read("s", "k"), "1");
}

TEST(IniFile, WriteThatChangesNothingLeavesTheFileAlone) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    // "k = 1" already reads as 1, so the write changes nothing and the spaced spelling and CR LF
    // ends stay. Erasing or deleting names that are absent saves nothing either.
    WriteBytes(ini.path(), "[s]\r\nk = 1\r\n");
    ini.WriteString("s", "k", "1");
    ini.EraseSection("nosuch");
    ini.DeleteKey("s", "nosuch");
    EXPECT_EQ(ReadBytes(ini.path()), "[s]\r\nk = 1\r\n");
}

TEST(IniFile, FailedSaveThrowsWithThePathAndTheReason) {
    IniTestFolder folder;
    WriteBytes(folder / "plain", "not a folder");
    const fs::path path = folder / "plain" / "config.ini";  // a folder that cannot exist
    IniFile ini(path);
    try {
        ini.WriteString("s", "k", "v");
        FAIL() << "no error";
    } catch (const IniWriteError& e) {
        // The error carries the path, and its message names that path; on POSIX the message also
        // holds the ENOTDIR reason text.
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
#ifndef _WIN32
        EXPECT_NE(std::string(e.what()).find(std::generic_category().message(ENOTDIR)),
                  std::string::npos)
            << e.what();
#endif
    }
    // The handle does not keep the failed write, and nothing is left beside plain.
    EXPECT_EQ(ini.Read("s", "k"), std::nullopt);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});
}

TEST(IniFile, UnreadableFileReadsEmptyButIsNeverOverwritten) {
    IniTestFolder folder;
    // A folder sits where the file should be: reads give nothing, and a save must throw rather
    // than replace the folder.
    fs::create_directory(folder / "config.ini");
    IniFile ini(folder / "config.ini");
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_THROW(ini.WriteString("s", "k", "v"), IniWriteError);
    EXPECT_TRUE(fs::is_directory(ini.path()));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"config.ini"});
}

}  // namespace
}  // namespace talvero
