// Paths and files that are not a log the program can read: a folder, a pipe, a missing file,
// dates the program cannot represent, control characters in a field. Each is refused with a
// message in the window's language that names the file (and the line and the whole field
// where there is one), at once, and the file analysed before stays in force.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "../app/window_fixture.h"
#include "../test_support.h"
#include "lang/messages.h"
#include "platform/durable_file.h"
#include "settings/ini_file.h"
#include "text/date_time.h"
#include "text/path_text.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace talvero::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// 27 header lines and `n` samples from `first`.
Lines LogLines(DateTime first, int n = 60) {
    Lines lines = Header();
    DateTime t = first;
    for (int k = 1; k <= n; ++k) {
        lines.push_back(Raw(1000 + k, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t),
                            std::to_string(300 - k) + ".4,150.0,0.0"));
        t = AddSeconds(t, 90);
    }
    return lines;
}

class HostilePaths : public WindowTest {
  protected:
    // The window in `lang` with a good file analysed; then `path` is opened and refused.
    std::string Refused(Lang lang, const std::string& path) {
        MainWindowModel& m = Window(LangConfig(lang));
        EXPECT_TRUE(m.sButtonFgrClick(WriteFile("bueno.fgr", Join(LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0))))));
        const auto before = desktop_.messages.size();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(m.sButtonFgrClick(path));
        // Refused at once: a pipe is never opened, so nothing waits for a writer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(m.data().file.fileName, "bueno.fgr");
        EXPECT_EQ(m.data().Records().size(), 60u);
        EXPECT_EQ(desktop_.messages.size(), before + 1);
        return desktop_.messages.size() > before ? desktop_.messages.back() : std::string();
    }
};

TEST_F(HostilePaths, NotALogFile) {
    const std::string folder = (root_ / "carpeta.fgr").string();
    fs::create_directories(folder);
    const std::string missing = (root_ / "nada.fgr").string();
    struct Case {
        Lang lang;
        std::string path, message;
    } cases[] = {
        {Lang::es, folder, folder + " es una carpeta, no un archivo"},
        {Lang::en, folder, folder + " is a folder, not a file"},
        {Lang::fr, folder, folder + " est un dossier, pas un fichier"},
        {Lang::es, missing, missing + ": el archivo no existe"},
        {Lang::en, missing, missing + ": the file does not exist"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refused(c.lang, c.path), c.message);
#ifndef _WIN32
    const std::string pipe = (root_ / "tubo.fgr").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Refused(Lang::en, pipe), pipe + " is not a plain file (it is a device, a pipe or a socket)");
#endif
}

// Paths a user's files have: spaces, accents, quotes, a leading dash, no extension, a long
// name, a link, ".." on the way. Each loads; a path that leads to no file says why.
TEST_F(HostilePaths, OddPaths) {
    const std::string log = Join(LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0)));
    const fs::path folder = root_ / "Camión 7 (copia) #2 $HOME 'x' 100%";
    fs::create_directories(folder);
    std::vector<std::string> loads;
    for (const std::string& name : std::vector<std::string>{"registro.fgr", "-empieza con guión.fgr", "sin extension",
                                                             "año 2013 ñ 😀.FGR", std::string(200, 'n') + ".fgr"}) {
        std::ofstream(folder / Utf8ToPath(name), std::ios::binary) << log;
        loads.push_back(PathToUtf8(folder / Utf8ToPath(name)));
    }
    loads.push_back(PathToUtf8(folder / ".." / folder.filename() / "registro.fgr"));
#ifndef _WIN32
    fs::create_symlink(folder / "registro.fgr", root_ / "enlace.fgr");
    loads.push_back((root_ / "enlace.fgr").string());
    // A name in another encoding than the system's: the bytes are the name.
    std::ofstream(root_ / "caf\xE9.fgr", std::ios::binary) << log;
    loads.push_back((root_ / "caf\xE9.fgr").string());
#endif
    for (const std::string& path : loads) {
        SCOPED_TRACE(path);
        MainWindowModel& m = Window(LangConfig(Lang::en));
        EXPECT_TRUE(m.sButtonFgrClick(path));
        EXPECT_EQ(m.data().Records().size(), 60u);
        EXPECT_EQ(m.data().file.fileName, FileNameOnly(path));
    }

    EXPECT_EQ(Refused(Lang::en, ""), "No file was given");
    EXPECT_EQ(Refused(Lang::es, ""), "No se indicó ningún archivo");
#ifndef _WIN32
    const std::string file = PathToUtf8(folder / "registro.fgr");
    fs::create_symlink(root_ / "nada.fgr", root_ / "roto.fgr");
    fs::create_symlink(root_ / "bucle.fgr", root_ / "bucle.fgr");
    const std::string longName = (root_ / (std::string(300, 'n') + ".fgr")).string();
    struct Case {
        Lang lang;
        std::string path, message;
    } cases[] = {
        {Lang::en, (root_ / "roto.fgr").string(), (root_ / "roto.fgr").string() + ": the file does not exist"},
        {Lang::en, (root_ / "bucle.fgr").string(),
         (root_ / "bucle.fgr").string() + ": cannot be read (a link in the path leads back to itself)"},
        {Lang::fr, file + "/", file + "/ : le fichier n'existe pas"},  // a file is no folder
        {Lang::es, longName, longName + ": no se puede leer (el nombre es demasiado largo)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refused(c.lang, c.path), c.message);
#endif
}

// The instants the program represents go from 01/01/1900 to 31/12/9999: a file whose records
// would leave them is refused naming its first record's date, as written.
TEST_F(HostilePaths, DatesOutsideTheRepresentableOnes) {
    // A unit whose clock stood at its last minute: the records, 90 s apart, would pass it.
    Lines late = LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0));
    for (size_t i = 27; i < late.size(); ++i) late[i].replace(late[i].find("04/03/2013"), 19, "31/12/9999,23:59:00");
    EXPECT_EQ(Refused(Lang::en, WriteFile("tarde.fgr", Join(late))),
              "tarde.fgr, line 28: with the first record on 31/12/9999 23:59:00 the records would reach "
              "01/01/10000 01:27:30, outside the dates the program represents (01/01/1900 to 31/12/9999)");
    // The last record on the last second still loads.
    MainWindowModel& m = Window();
    Lines fits = LogLines(EncodeDateTime(9999, 12, 31, 22, 31, 29));
    EXPECT_TRUE(m.sButtonFgrClick(WriteFile("justo.fgr", Join(fits))));
    EXPECT_EQ(DateTimeToText(m.data().Records().time.back()), "31/12/9999 23:59:59");

    // A date before 1900 is no date of the program's: the line says so, every line of it.
    Lines lines = LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0));
    for (size_t i = 27; i < lines.size(); ++i) {
        const size_t at = lines[i].find("04/03/2013");
        lines[i].replace(at, 10, "29/12/1899");
    }
    std::string message = Refused(Lang::es, WriteFile("antes.fgr", Join(lines)));
    EXPECT_NE(message.find("antes.fgr, línea 28, campo fecha y hora: '29/12/1899,"), std::string::npos) << message;
    EXPECT_NE(message.find("no es una fecha entre el 01/01/1900 y el 31/12/9999"), std::string::npos) << message;
}

// A NUL or another control character in a field is shown escaped: the message names the whole
// field and nothing in it cuts the message short.
TEST_F(HostilePaths, ControlCharactersAreShownEscaped) {
    Lines lines = LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0));
    for (size_t i = 27; i < lines.size(); ++i) {
        const size_t at = lines[i].find(".4,150.0");
        lines[i].replace(at - 1, 1, std::string("\0\x1b", 2));
    }
    const std::string message = Refused(Lang::en, WriteFile("control.fgr", Join(lines)));
    EXPECT_NE(message.find("control.fgr, line 28, field tank 1: '29\\x00\\x1B.4' is not a valid whole number"),
              std::string::npos)
        << message;
}

// Lines far longer than the unit writes: a header line is refused (it would go into every page
// and report), a data line is left out like any damaged one.
TEST_F(HostilePaths, OverlongLines) {
    Lines lines = LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0));
    lines[10] += std::string(30u << 20, 'A');  // a company name of 30 MB
    EXPECT_EQ(Refused(Lang::en, WriteFile("nombre.fgr", Join(lines))),
              "nombre.fgr, line 11: the header line has " + std::to_string(lines[10].size()) +
                  " characters; a header line has at most 1024");

    lines = LogLines(EncodeDateTime(2013, 3, 4, 8, 0, 0));
    lines[40] += "," + std::string(5000, '7');
    MainWindowModel& m = Window(LangConfig(Lang::en));
    ASSERT_TRUE(m.sButtonFgrClick(WriteFile("larga.fgr", Join(lines))));
    ASSERT_EQ(m.data().file.damaged.size(), 1u);
    EXPECT_EQ(m.data().file.damaged.front().line, 41);
    EXPECT_NE(m.board().Text(ui::kDamagedLinesLabel).find("line 41, field record line: '1014,"), std::string::npos)
        << m.board().Text(ui::kDamagedLinesLabel);
}

TEST(Messages, ConversionsInEachLanguage) {
    const ConversionError e = ConversionError("latitude", "1a20.599,N", kKindReal).WithLine("camion.fgr", 701);
    EXPECT_EQ(ConversionMessage(Lang::es, e),
              "camion.fgr, línea 701, campo latitud: '1a20.599,N' no es un número decimal válido");
    EXPECT_EQ(ConversionMessage(Lang::en, e),
              "camion.fgr, line 701, field latitude: '1a20.599,N' is not a valid decimal number");
    EXPECT_EQ(ConversionMessage(Lang::fr, e),
              "camion.fgr, ligne 701, champ latitude : '1a20.599,N' n'est pas un nombre décimal valide");
    EXPECT_EQ(ConversionMessage(Lang::en, ConversionError("tank 2 cut", "x", kKindInteger)),
              "field tank 2 cut: 'x' is not a valid whole number");
    EXPECT_EQ(ConversionMessage(Lang::es, ConversionError("status 7", "x", kKindInteger).WithLine("header", 0)),
              "encabezado, campo estado 7: 'x' no es un número entero válido");
    // The system's reasons in the language.
    EXPECT_EQ(ErrorText(Lang::es, FileWriteError("/d/geo.ini", EFBIG)),
              "No se pudo escribir /d/geo.ini: el archivo excede el tamaño permitido");
    EXPECT_EQ(ErrorText(Lang::en, FileWriteError("/d/x.pdf", ENOSPC)), "/d/x.pdf could not be written: the disk is full");
    EXPECT_EQ(ErrorText(Lang::fr, IniWriteError("/d/geo.ini", "File too large", EFBIG)),
              "/d/geo.ini n'a pas pu être écrit : le fichier dépasse la taille permise");
}

}  // namespace
}  // namespace talvero::test
