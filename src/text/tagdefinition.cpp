/*
 * Builds the tag table anew on each call: a row starts with no style set, receives those of its
 * tag, and Zeile adds both literals and moves it into a shared const object.
 */
#include "text/tagdefinition.h"

namespace {
TagdefinitionPtr Zeile(const char* start, const char* ende, Tagdefinition stil) {
    stil.startTag = QString::fromLatin1(start);
    stil.endTag = QString::fromLatin1(ende);
    return std::make_shared<const Tagdefinition>(std::move(stil));
}
}  // namespace

// EntferneTextTags matches its own copies of these literals, and Parse recognises the colour row
// by its start literal, so a literal changed here has to change there too.
std::vector<TagdefinitionPtr> ErstelleTagTabelle() {
    std::vector<TagdefinitionPtr> tabelle;
    tabelle.reserve(6);
    Tagdefinition titel1;
    titel1.bold = true;
    titel1.size = 16;
    tabelle.push_back(Zeile("[TITEL_1]", "[/TITEL_1]", titel1));
    Tagdefinition titel2;
    titel2.bold = true;
    titel2.size = 14;
    tabelle.push_back(Zeile("[TITEL_2]", "[/TITEL_2]", titel2));
    Tagdefinition titel3;
    titel3.bold = true;
    titel3.size = 12;
    tabelle.push_back(Zeile("[TITEL_3]", "[/TITEL_3]", titel3));
    Tagdefinition unterstrichen;
    unterstrichen.underline = true;
    tabelle.push_back(Zeile("[UNDERLINE_START]", "[/UNDERLINE_END]", unterstrichen));
    Tagdefinition kursiv;
    kursiv.italic = true;
    tabelle.push_back(Zeile("[ITALIC_START]", "[/ITALIC_END]", kursiv));
    Tagdefinition farbe;
    farbe.color = true;
    tabelle.push_back(Zeile("[COLOR_START:", "[/COLOR_END]", farbe));
    return tabelle;
}
