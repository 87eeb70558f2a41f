#pragma once
// Form fields of a POST: text fields alone are sent URL-encoded; any binary field makes
// the whole form multipart. An empty form encodes to nothing, so the request is a GET.
#include <map>
#include <string>
#include <vector>

namespace WWWKit {

class WWWForm {
public:
    void AddField(const std::string& name, const std::string& value);
    void AddBinaryData(const std::string& name, const std::string& contents, const std::string& fileName,
                       const std::string& mimeType);
    std::string Encode() const;
    // The form's own headers (its content type).
    std::map<std::string, std::string> Headers() const;

private:
    struct Field {
        std::string name, value, fileName, mimeType;
        bool binary = false;
    };
    bool Multipart() const;
    std::string Boundary() const;
    std::vector<Field> fields_;
};

std::string UrlEscape(const std::string& text);

}  // namespace WWWKit
