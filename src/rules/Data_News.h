/*
 * Collects news entries, each with a time, a title and a body, in the order they are added.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/DateTime.h"

class Data_News {
public:
    struct NewsInfo {
        DateTime Timestamp;
        std::string Title;
        std::string Body;
    };

    std::vector<NewsInfo> NewsInfos;

    void Add(DateTime timestamp, std::string title, std::string body) {
        NewsInfos.push_back({timestamp, std::move(title), std::move(body)});
    }
};
