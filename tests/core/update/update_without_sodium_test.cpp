// A build without libsodium (the Windows cross build) can check no signature and no digest: it
// refuses every control file, however it looks, and says why.
#include <gtest/gtest.h>

#include "app/update_model.h"
#include "lang/catalogue.h"
#include "update/update_crypto.h"

namespace talvero {
namespace {

TEST(UpdateWithoutSodium, EveryControlFileIsRefused) {
    EXPECT_FALSE(UpdateCryptoAvailable());
    EXPECT_FALSE(Sha256Hex("abc"));
    const std::string announce =
        "[update]\nversion=9.9\nurl=https://dl.test/s.exe\nsha256=" + std::string(64, 'a') + "\n";
    const std::string signature = std::string(86, 'A') + "==";
    for (const std::string& file : {announce, announce + "signature=" + signature + "\n",
                                    std::string("[update]\nversion=1.0\n")}) {
        UpdateCheckResult r = EvaluateUpdateControl("file:///web/version/analyse/talv_analyse.INF",
                                                    {true, file, ""}, "1.0.0", kUpdatePublicKey);
        EXPECT_EQ(r.outcome, UpdateCheckResult::Outcome::Refused) << file;
        EXPECT_FALSE(r.info) << file;
        EXPECT_NE(r.error.find("cannot check signatures"), std::string::npos) << r.error;
        EXPECT_EQ(r.RefusalText(Lang::en),
                  "This build of the program cannot check signatures: it accepts no update "
                  "information and installs no update.");
    }
}

}  // namespace
}  // namespace talvero
