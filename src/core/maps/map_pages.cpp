// One-point pages and the showing and hiding of browser elements; the track pages are in
// track_pages.cpp.
#include "maps/map_pages.h"

#include "maps/page_writer.h"

namespace talvero {

namespace {

struct OnePointPage {
    std::string_view fileName;
    std::string_view zoom;
    std::string_view iconPath;
    std::string_view title;
};

// The refill icon lies in the icon folder itself, the drop icon in its "icons" subfolder.
constexpr OnePointPage kSpeed{"speed.html", "13", "icons/truck.png", "Inicio"};
constexpr OnePointPage kRefill{"carga.html", "17", "gazstation.png", "Inicio"};
constexpr OnePointPage kPowerCut{"fp.html", "13", "icons/cut.png", "cut"};
constexpr OnePointPage kTankCut{"st.html", "13", "icons/cut.png", "cut"};
constexpr OnePointPage kDrop{"dis.html", "13", "icons/gazstation.png", "cut"};

std::filesystem::path WriteOnePointPage(const MapPageSite& site, const OnePointPage& page,
                                        std::string_view position) {
    std::string out;
    out.reserve(1400 + site.mapsApiBase.size() + site.webBaseUrl.size() + 2 * position.size());
    map_page::PageHead head;
    head.centre = position;
    head.start = position;
    head.zoom = page.zoom;
    head.mapType = "HYBRID";
    head.iconPath = page.iconPath;
    head.title = page.title;
    map_page::AppendHead(out, site, head);
    if (site.engine == MapEngine::MapsService) map_page::Line(out, "\tmarker_StartTrajAll.setMap(map);");
    map_page::Line(out, "}");
    map_page::Line(out, map_page::kPageEnd);
    return map_page::WritePage(site, page.fileName, out);
}

}  // namespace

std::filesystem::path WriteSpeedPage(const MapPageSite& site, std::string_view position) {
    return WriteOnePointPage(site, kSpeed, position);
}

std::filesystem::path WriteRefillPage(const MapPageSite& site, std::string_view position) {
    return WriteOnePointPage(site, kRefill, position);
}

std::filesystem::path WritePowerCutPage(const MapPageSite& site, std::string_view position) {
    return WriteOnePointPage(site, kPowerCut, position);
}

std::filesystem::path WriteTankCutPage(const MapPageSite& site, std::string_view position) {
    return WriteOnePointPage(site, kTankCut, position);
}

std::filesystem::path WriteDropPage(const MapPageSite& site, std::string_view position) {
    return WriteOnePointPage(site, kDrop, position);
}

void ShowPage(Board& board, ElementId browser, const std::filesystem::path& file) {
    // Written even when the location is unchanged: the page file was rewritten and the
    // shell reloads a browser whose element is dirty.
    // UTF-8 on every platform (path::string() throws on Windows outside the ANSI code page).
    const std::u8string location = file.u8string();
    Element& e = board.Edit(browser);
    e.text.assign(location.begin(), location.end());
    e.visible = true;
}

void HideBrowser(Board& board, ElementId browser) {
    board.SetVisible(browser, false);
}

}  // namespace talvero
