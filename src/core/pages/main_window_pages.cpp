#include "pages/main_window_pages.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "pages/main_window_elements.h"

namespace talvero {

std::vector<PageElements> MainWindowPages() {
    // The inventory lists each page's elements as one block; these are the first of each.
    static const std::map<std::string_view, const char*> kFirstOfPage = {
        {"sButtonFgr", "sTabSheet1"}, {"sLabelU1", "sTabSheet2"},   {"sGroupBoxC1", "sTabSheet3"},
        {"sGroupBoxP1", "sTabSheet4"}, {"sLabelH1", "sTabSheet9"},  {"Chart1", "sTabSheet7"},
        {"WebBrowserM", "sTabSheet6"}, {"sLabelS3", "sTabSheet5"},  {"time2", "sTabSheet10"},
        {"ButtonAna", "sTabSheet8"},   {"sGroupBoxTP1", "sTabSheet11"}};
    static const char* const kTabOrder[] = {"sTabSheet1", "sTabSheet11", "sTabSheet2", "sTabSheet3",
                                            "sTabSheet4", "sTabSheet9",  "sTabSheet7", "sTabSheet6",
                                            "sTabSheet5", "sTabSheet10", "sTabSheet8"};
    std::map<std::string, std::vector<std::string>> byPage;
    const char* current = nullptr;
    for (const ElementDecl& e : MainWindowElements()) {
        auto it = kFirstOfPage.find(e.name);
        if (it != kFirstOfPage.end()) current = it->second;
        if (current) byPage[current].push_back(e.name);
    }
    std::vector<PageElements> pages;
    for (const char* p : kTabOrder) pages.push_back({p, std::move(byPage[p])});
    return pages;
}

}  // namespace talvero
