#pragma once

// Registers the types of every layer, so that scenes, templates and data can name them. Once per run.
void RegisterAllTypes();
