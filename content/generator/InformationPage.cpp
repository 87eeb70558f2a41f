// The maker's information document and the page it names, as the offline default serves
// them: the page is shown at every start with a close button, and the review prompt is on.
#include "generator/Generator.h"

namespace content {
namespace {

constexpr const char* kDocument = R"({
  "url": "information.html",
  "show_splash": "1",
  "close": "1",
  "review": "1"
}
)";

// Kept to what the in-app view lays out: inline styles, boxes, text and links.
constexpr const char* kPage = R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>お知らせ / Information</title>
<style>
body { margin: 0; padding: 12px; color: #3a2440; font-size: 15px; }
h1 { font-size: 21px; color: #ffffff; background-color: #b8406e; margin: 0 0 10px 0; padding: 8px 12px; }
.notice { background-color: #fff4f8; border: 2px solid #e85d8a; padding: 8px 12px; margin-bottom: 10px; }
.notice h2 { font-size: 17px; color: #b8406e; margin: 0 0 4px 0; }
.notice p { margin: 0; }
.en { color: #6a5a78; font-size: 13px; }
.links { text-align: center; margin-top: 12px; }
.links a { color: #ffe08a; font-size: 16px; }
</style>
</head>
<body>
<h1>お知らせ <span style="font-size: 14px">Information</span></h1>
<div class="notice">
<h2>Salvora２へようこそ！</h2>
<p>お店を盛り上げて、夢の1億円を目指そう。</p>
<p class="en">Welcome to Salvora２! Liven up the club and save for the dream.</p>
</div>
<div class="notice">
<h2>ログインボーナス開催中</h2>
<p>毎日ログインしてダイヤをもらおう。</p>
<p class="en">Log in every day to collect diamonds.</p>
</div>
<div class="links">
<a href="salvora2://open_url?url=https%3A%2F%2Fwww.salvora2.example%2Fnews.html">最新情報を見る / Latest news</a>
</div>
</body>
</html>
)";

}  // namespace

void GenerateInformationPage(GeneratorContext& context) {
    context.Web("info_aoveth/information.json", kDocument);
    context.Web("info_aoveth/information.html", kPage);
}

}  // namespace content
