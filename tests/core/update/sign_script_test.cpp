// scripts/sign-update-control.sh, run with a key of the test's own: what it signs, the program
// accepts, and what it cannot sign it leaves as it was.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/wait.h>

#include "app/update_model.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;

// Adjacent literals join the source-folder macro and the script path at compile time.
const std::string kScript = TALVERO_SOURCE_DIR "/scripts/sign-update-control.sh";

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Single quotes keep the shell from splitting a path at its blanks.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs `command` through the shell; its standard output, and its exit status in `status`.
std::string Shell(const std::string& command, int* status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        *status = -1;
        return out;
    }
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose returns a wait status: a normal exit gives the script's exit code, while a signal or
    // other end gives -1.
    int raw = pclose(pipe);
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

class SignScript : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // A random name keeps runs apart; TearDown removes the folder and everything in it.
        dir_ = fs::temp_directory_path() / ("talvero-sign-" + std::to_string(rd()));
        fs::create_directories(dir_);
        int status = 0;
        // Each test makes a fresh Ed25519 key, and it disappears with the folder.
        Shell("openssl genpkey -algorithm ed25519 -out " + Quote(dir_ / "key.pem") + " 2>&1",
              &status);
        ASSERT_EQ(status, 0) << "openssl is needed: scripts/install-deps.sh";
        // The script prints the public key the program verifies with. Trailing newlines are cut
        // before the length is checked.
        publicKey_ = Shell(kScript + " --public-key " + Quote(dir_ / "key.pem"), &status);
        ASSERT_EQ(status, 0);
        while (!publicKey_.empty() && publicKey_.back() == '\n') publicKey_.pop_back();
        // 44 characters is the base64 text of a 32-byte Ed25519 public key.
        ASSERT_EQ(publicKey_.size(), 44u) << publicKey_;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    int Sign(const fs::path& control) {
        int status = 0;
        // Only the exit status is returned; the script writes the signature into the control file
        // itself.
        Shell(kScript + " " + Quote(dir_ / "key.pem") + " " + Quote(control) + " 2>/dev/null",
            &status);
        return status;
    }
    UpdateCheckResult Check(const std::string& file) const {
        // The control file is evaluated as if fetched from a file address with 1.0.0 running, so
        // every version these cases announce counts as newer.
        return EvaluateUpdateControl("file:///web/version/analyse/talv_analyse.INF",
                                     {true, file, ""}, "1.0.0", publicKey_);
    }

    fs::path dir_;
    std::string publicKey_;
};

TEST_F(SignScript, WhatItSignsTheProgramAccepts) {
    const std::string sha(64, 'a');
    struct Case {
        const char* what;
        std::string before;
        std::string version;  // announced, once signed
    } cases[] = {
        {"plain", "[update]\nversion=1.1\nurl=https://dl.test/s.exe\nsha256=" + sha + "\n", "1.1"},
        {"no final line break, CRLF, comments",
         "; release 1.2\r\n[update]\r\nversion=1.2\r\nurl=https://dl.test/s.exe\r\nsha256=" + sha,
         "1.2"},
        // A file edited after signing is signed again: the old line goes.
        {"signed before", "[update]\nversion=1.3\nurl=https://dl.test/s.exe\nsha256=" + sha +
                              "\nsignature=AAAA\n\n",
         "1.3"},
    };
    for (const Case& c : cases) {
        const fs::path control = dir_ / "talv_analyse.INF";
        Write(control, c.before);
        // The script works on the file in place, so the signed text is read back from the same
        // path.
        ASSERT_EQ(Sign(control), 0) << c.what;
        const std::string file = Read(control);
        UpdateCheckResult r = Check(file);
        EXPECT_EQ(r.outcome, UpdateCheckResult::Outcome::Newer) << c.what << ": " << r.error;
        ASSERT_TRUE(r.info) << c.what;
        EXPECT_EQ(r.info->version, c.version) << c.what;
        // find and rfind meet only when the text holds at most one signature= line. In the third
        // case the old line must therefore have been replaced, not kept beside the new one.
        EXPECT_EQ(file.find("signature="), file.rfind("signature="))
            << c.what << ": one signature line";

        // And the signature holds only for what was signed.
        std::string changed = file;
        // Turns version 1.x into 9.x, which is still newer than 1.0.0, so a Refused outcome comes
        // from the signature alone.
        changed.replace(changed.find("version=1."), 10, "version=9.");
        EXPECT_EQ(Check(changed).outcome, UpdateCheckResult::Outcome::Refused) << c.what;
    }
}

TEST_F(SignScript, RefusesWhatItCannotSignAndLeavesItAlone) {
    const fs::path control = dir_ / "talv_analyse.INF";
    struct Case {
        const char* what;
        std::string text;
        fs::path key;
    } cases[] = {
        {"text after the signature line",
         "[update]\nversion=1.1\nsignature=AAAA\nurl=https://evil.test/x.exe\n", {}},
        {"no [update] section", "version=1.1\n", {}},
        {"a key that is not Ed25519", "[update]\nversion=1.1\n", dir_ / "rsa.pem"},
        {"a key file that is missing", "[update]\nversion=1.1\n", dir_ / "none.pem"},
    };
    int status = 0;
    // The RSA key serves one case. This status is not checked, and the variable is reused in the
    // loop.
    Shell("openssl genpkey -algorithm rsa -pkeyopt rsa_keygen_bits:1024 -out " +
            Quote(dir_ / "rsa.pem") + " 2>/dev/null",
        &status);
    for (const Case& c : cases) {
        Write(control, c.text);
        // A case without a key uses the test's good Ed25519 key, so only the control text is at
        // fault.
        const fs::path key = c.key.empty() ? dir_ / "key.pem" : c.key;
        Shell(kScript + " " + Quote(key) + " " + Quote(control) + " 2>/dev/null", &status);
        EXPECT_NE(status, 0) << c.what;
        // A refused run must leave the file byte for byte as it was.
        EXPECT_EQ(Read(control), c.text) << c.what;
    }
}

}  // namespace
}  // namespace talvero

#endif
