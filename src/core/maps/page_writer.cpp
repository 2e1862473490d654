#include "maps/page_writer.h"

#include "platform/durable_file.h"

namespace talvero::map_page {

namespace fs = std::filesystem;

void AppendHead(std::string& out, const MapPageSite& site, const PageHead& head) {
    Line(out, "<html><head>");
    out += "<meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />";
    Line(out, head.metaTrailingSpace ? " " : "");
    out += "<script type=\"text/javascript\" src=\"";
    out += site.mapsApiBase;
    Line(out, "/maps/api/js?sensor=true\"></script>");
    Line(out, "<script type=\"text/javascript\">");
    Line(out, "  function initialize() {");
    out += "    var myLatlngCenter = new google.maps.LatLng(";
    out += head.centre;
    Line(out, ");");
    out += "\tvar myLatlngStartTrajAll = new google.maps.LatLng(";
    out += head.start;
    Line(out, ");");
    Line(out, "    var myOptions = {");
    out += "      zoom: ";
    out += head.zoom;
    Line(out, ",");
    Line(out, "      center: myLatlngCenter,");
    Line(out, "      mapTypeControl: true,");
    Line(out, "      scaleControl: true,");
    Line(out, "      navigationControl: true,");
    Line(out,
         "      navigationControlOptions: {style: google.maps.NavigationControlStyle.DEFAULT},");
    out += "      mapTypeId: google.maps.MapTypeId.";
    out += head.mapType;
    Line(out, ",");
    Line(out, "      backgroundColor: \"white\"");
    Line(out, "    }");
    Line(out,
         "    var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);");
    Line(out, "    var marker_StartTrajAll = new google.maps.Marker({");
    Line(out, "        position: myLatlngStartTrajAll,");
    Line(out, "        map: map,");
    out += "\t\ticon: \"";
    out += site.webBaseUrl;
    out += head.iconPath;
    Line(out, "\",");
    out += "        title: \"";
    out += head.title;
    Line(out, "\"");
    Line(out, "    });");
}

fs::path WritePage(const MapPageSite& site, std::string_view fileName, std::string_view text) {
    const fs::path target = site.mapsDir / fs::path(std::string(fileName));
    // The browser may be reading the old page: it sees either that one or the new one whole.
    WriteFileDurably(target, text);
    return target;
}

}  // namespace talvero::map_page
