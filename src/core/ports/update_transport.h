// The network as the update check needs it.
#pragma once

#include <string>

namespace talvero {

// The network side, implemented by the shell (Qt Network, with a time-out so that a start
// without network is not held up). Both calls block until they have an answer.
class UpdateTransport {
public:
    struct Reply {
        bool ok = false;
        std::string body;   // the text or the bytes received
        std::string error;  // why not, for the log and the message
    };
    virtual ~UpdateTransport() = default;
    // The control file (an https or file address; the model refuses any other before calling).
    virtual Reply FetchControl(const std::string& url) = 0;
    // The package (an https address; the model refuses any other before calling), with the
    // download progress shown and no question asked.
    virtual Reply DownloadPackage(const std::string& url) = 0;
};

}  // namespace talvero
