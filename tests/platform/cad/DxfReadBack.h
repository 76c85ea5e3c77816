// A DXF file read back through dxflib's reader: the tables and entities a test compares.
#pragma once

#include <QString>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <map>
#include <string>
#include <vector>

struct DxfReadBack : DL_CreationAdapter {
    struct Entity {
        std::string type;
        std::string layer;
        int colour = 0;
        int lineweight = 0;
        std::string linetype;
        std::vector<double> values; // the entity's numbers in the order of its data
        std::string text;
        std::string style;
        int attachment = 0;
    };

    std::vector<std::string> layers;
    std::vector<std::string> linetypes;
    std::vector<std::string> styles;
    std::map<std::string, std::string> styleFonts;
    std::map<std::string, std::vector<double>> header;
    std::map<std::string, std::string> headerText;
    std::vector<Entity> entities;
    int hatchEdges = 0;

    // Reads the file; false when dxflib cannot.
    bool read(const QString& path) {
        DL_Dxf dxf;
        return dxf.in(path.toStdString(), this);
    }

    int count(const std::string& type) const {
        int n = 0;
        for (const Entity& e : entities) {
            n += e.type == type ? 1 : 0;
        }
        return n;
    }

    void addLayer(const DL_LayerData& d) override { layers.push_back(d.name); }
    void addLinetype(const DL_LinetypeData& d) override { linetypes.push_back(d.name); }
    void addTextStyle(const DL_StyleData& d) override {
        styles.push_back(d.name);
        styleFonts[d.name] = d.primaryFontFile;
    }
    void setVariableVector(const std::string& key, double v1, double v2, double v3, int) override {
        header[key] = {v1, v2, v3};
    }
    void setVariableString(const std::string& key, const std::string& value, int) override {
        headerText[key] = value;
    }
    void setVariableInt(const std::string& key, int value, int) override {
        header[key] = {static_cast<double>(value)};
    }
    void setVariableDouble(const std::string& key, double value, int) override {
        header[key] = {value};
    }
    void addLine(const DL_LineData& d) override { push("LINE", {d.x1, d.y1, d.x2, d.y2}); }
    void addArc(const DL_ArcData& d) override {
        push("ARC", {d.cx, d.cy, d.radius, d.angle1, d.angle2});
    }
    void addCircle(const DL_CircleData& d) override { push("CIRCLE", {d.cx, d.cy, d.radius}); }
    void addPoint(const DL_PointData& d) override { push("POINT", {d.x, d.y}); }
    void addMText(const DL_MTextData& d) override {
        push("MTEXT", {d.ipx, d.ipy, d.height, d.width, d.angle});
        entities.back().text = d.text;
        entities.back().style = d.style;
        entities.back().attachment = d.attachmentPoint;
    }
    void addHatch(const DL_HatchData& d) override {
        push("HATCH", {d.solid ? 1.0 : 0.0});
        entities.back().text = d.pattern;
    }
    void addHatchEdge(const DL_HatchEdgeData& d) override {
        ++hatchEdges;
        entities.back().values.insert(entities.back().values.end(), {d.x1, d.y1, d.x2, d.y2});
    }

private:
    void push(const std::string& type, std::vector<double> values) {
        const DL_Attributes& a = getAttributes();
        entities.push_back({type,
                            a.getLayer(),
                            a.getColor(),
                            a.getWidth(),
                            a.getLinetype(),
                            std::move(values),
                            {},
                            {},
                            0});
    }
};
