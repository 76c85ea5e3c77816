// The handles of a DXF text checked as a CAD program relies on them: what is wrong, one line
// each (empty when nothing is).
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> dxfHandleProblems(const std::string& dxf) {
    struct Object {
        std::string type;
        std::string section;
        std::string handle;
        std::string owner;
        std::string name;
        std::vector<std::pair<int, std::string>> pointers;
    };
    std::vector<Object> objects;
    std::string section;
    unsigned long seed = 0;
    {
        std::istringstream in(dxf);
        std::string code;
        std::string value;
        bool seedNext = false;
        while (std::getline(in, code) && std::getline(in, value)) {
            const int gc = std::stoi(code);
            if (gc == 0) {
                objects.push_back({value, section, {}, {}, {}, {}});
                continue;
            }
            if (objects.empty()) {
                continue;
            }
            Object& o = objects.back();
            if (o.type == "SECTION" && gc == 2) {
                section = value;
            } else if (section == "HEADER") {
                if (seedNext && gc == 5) {
                    seed = std::stoul(value, nullptr, 16);
                }
                seedNext = gc == 9 && value == "$HANDSEED";
            } else if ((gc == 5 || gc == 105) && o.handle.empty()) {
                o.handle = value;
            } else if (gc == 2 && o.name.empty()) {
                o.name = value;
            } else if (gc == 330 || gc == 340 || gc == 350 || gc == 360) {
                if (gc == 330 && o.owner.empty()) {
                    o.owner = value;
                }
                o.pointers.emplace_back(gc, value);
            }
        }
    }

    std::vector<std::string> problems;
    const auto describe = [](const Object& o) { return o.type + " " + o.handle; };
    std::map<std::string, const Object*> byHandle;
    std::map<std::string, std::string> blockRecords; // name -> handle
    for (const Object& o : objects) {
        if (o.handle.empty() || o.type == "SECTION") {
            continue;
        }
        if (!byHandle.emplace(o.handle, &o).second) {
            problems.push_back("handle used twice: " + o.handle);
        }
        if (o.type == "BLOCK_RECORD") {
            blockRecords[o.name] = o.handle;
        }
        if (std::stoul(o.handle, nullptr, 16) >= seed) {
            problems.push_back("$HANDSEED not above " + describe(o));
        }
    }
    // Entries of a dictionary: owned by it.
    std::map<std::string, std::string> listedBy;
    for (const Object& o : objects) {
        if (o.section == "OBJECTS" && (o.type == "DICTIONARY" || o.type == "ACDBDICTIONARYWDFLT")) {
            for (const auto& [gc, value] : o.pointers) {
                if (gc == 350 || gc == 360) {
                    listedBy[value] = o.handle;
                }
            }
        }
    }
    std::string table;
    std::string block;
    bool rootSeen = false;
    for (const Object& o : objects) {
        if (o.handle.empty() || o.type == "SECTION") {
            continue;
        }
        for (const auto& [gc, value] : o.pointers) {
            if (value != "0" && byHandle.count(value) == 0) {
                problems.push_back(describe(o) + ": group " + std::to_string(gc) + " names " +
                                   value + ", which nothing has");
            }
        }
        std::string expected;
        if (o.type == "TABLE") {
            table = o.handle;
            expected = "0";
        } else if (o.section == "TABLES") {
            expected = table;
        } else if (o.section == "BLOCKS") {
            if (o.type == "BLOCK") {
                block = o.name;
            }
            expected = blockRecords[block];
        } else if (o.section == "ENTITIES") {
            expected = blockRecords["*Model_Space"];
        } else if (o.section == "OBJECTS") {
            expected = rootSeen ? listedBy[o.handle] : "0";
            rootSeen = true;
        }
        if (o.owner.empty()) {
            problems.push_back(describe(o) + " has no owner");
        } else if (o.owner != expected) {
            problems.push_back(describe(o) + " owned by " + o.owner + ", not " + expected);
        }
    }
    return problems;
}
