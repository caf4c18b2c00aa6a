#ifndef ENV_COPY_H
#define ENV_COPY_H

// The one platform service main needs beyond its arguments. Each platform
// layer defines it: Linux copies what getenv gives, DOS copies out
// of its environment segment, Windows converts its wide text.

enum env_result { env_copied, env_undefined, env_no_memory };

// Sets *copy to a modifiable copy of the value of the environment variable
// name, owned by the program for the whole run.
enum env_result env_copy(const char *name, char **copy);

#endif
