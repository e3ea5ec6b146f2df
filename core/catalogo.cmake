target_sources(tasmira_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/catalogo.cpp)
