#include "core/net/WWWForm.h"

#include "engine/bundles/Sha256.h"
#include "engine/Url.h"

namespace WWWKit {

std::string UrlEscape(const std::string& text) { return engine::PercentEncode(text); }

void WWWForm::AddField(const std::string& name, const std::string& value) { fields_.push_back({name, value, "", "", false}); }

void WWWForm::AddBinaryData(const std::string& name, const std::string& contents, const std::string& fileName,
                            const std::string& mimeType) {
    fields_.push_back({name, contents, fileName.empty() ? name + ".dat" : fileName,
                       mimeType.empty() ? "application/octet-stream" : mimeType, true});
}

bool WWWForm::Multipart() const {
    for (const auto& field : fields_)
        if (field.binary) return true;
    return false;
}

std::string WWWForm::Boundary() const {
    // Drawn from the content, so it cannot appear in it by accident more than by chance.
    std::string all;
    for (const auto& field : fields_) all += field.name + '\0' + field.value + '\0';
    return "salvora-" + engine::Sha256Hex(all).substr(0, 32);
}

std::string WWWForm::Encode() const {
    if (fields_.empty()) return "";
    std::string body;
    if (!Multipart()) {
        for (const auto& field : fields_) {
            if (!body.empty()) body += '&';
            body += UrlEscape(field.name) + '=' + UrlEscape(field.value);
        }
        return body;
    }
    const std::string boundary = Boundary();
    for (const auto& field : fields_) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + UrlEscape(field.name) + "\"";
        if (field.binary) body += "; filename=\"" + UrlEscape(field.fileName) + "\"\r\nContent-Type: " + field.mimeType;
        else body += "\r\nContent-Type: text/plain; charset=utf-8";
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

std::map<std::string, std::string> WWWForm::Headers() const {
    if (fields_.empty()) return {};
    if (!Multipart()) return {{"Content-Type", "application/x-www-form-urlencoded"}};
    return {{"Content-Type", "multipart/form-data; boundary=" + Boundary()}};
}

}  // namespace WWWKit
