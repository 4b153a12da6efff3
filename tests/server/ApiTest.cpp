#include "server/ServerProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace buscacid;

TEST(ServerApi, Starts) {
    TServerProcess Server({"--dic", BUSCACID_DEMO_DIC});
    const httplib::Result Answer = Get(Server, "/api/pesquisa?q=febre");
    ASSERT_TRUE(Answer);
    EXPECT_EQ(Answer->status, 200);
}
