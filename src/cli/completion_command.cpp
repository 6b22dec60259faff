// SPDX-License-Identifier: MIT
// `velquor completion bash|zsh`: the shell completion script, written from
// the command line's own list of commands and options, so it never lags
// behind them. The build writes both scripts and installs them; the command
// is left out of the help, as a user has no need to call it.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/command.h"

namespace velquor {
namespace {

struct OptionName {
  std::string name;  // "--app", "-h"
  std::string description;
  bool takesValue = false;
};

struct CommandNames {
  std::string name;
  std::string description;
  std::vector<OptionName> options;
};

std::vector<OptionName> optionNames(const CLI::App& app) {
  std::vector<OptionName> names;
  for (const CLI::Option* option : app.get_options()) {
    if (!option->nonpositional()) continue;
    const bool value = option->get_expected_min() > 0;
    for (const std::string& name : option->get_lnames())
      names.push_back({"--" + name, option->get_description(), value});
    for (const std::string& name : option->get_snames())
      names.push_back({"-" + name, option->get_description(), value});
  }
  return names;
}

std::vector<CommandNames> visibleCommands(CLI::App& root) {
  std::vector<CommandNames> commands;
  for (CLI::App* command : root.get_subcommands([](CLI::App*) { return true; })) {
    if (command->get_group().empty()) continue;  // hidden, as this command
    commands.push_back({command->get_name(), command->get_description(), optionNames(*command)});
  }
  return commands;
}

std::string joined(const std::vector<OptionName>& options) {
  std::string text;
  for (const OptionName& option : options) text += (text.empty() ? "" : " ") + option.name;
  return text;
}

void writeBash(std::ostream& out, CLI::App& root) {
  const std::vector<CommandNames> commands = visibleCommands(root);
  out << "# bash completion for velquor; written by `velquor completion bash`\n"
         "_velquor() {\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"\" opts=\"\" valued=\"\"\n"
         "  [ \"$COMP_CWORD\" -gt 0 ] && prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
         "    COMPREPLY=($(compgen -W \"";
  std::string names;
  for (const CommandNames& command : commands) names += command.name + " ";
  out << names << joined(optionNames(root)) << "\" -- \"$cur\"))\n"
      << "    return 0\n"
         "  fi\n"
         "  case \"${COMP_WORDS[1]}\" in\n";
  for (const CommandNames& command : commands) {
    std::vector<OptionName> valued;
    for (const OptionName& option : command.options)
      if (option.takesValue) valued.push_back(option);
    out << "    " << command.name << ") opts=\"" << joined(command.options) << "\"; valued=\""
        << joined(valued) << "\" ;;\n";
  }
  out << "  esac\n"
         "  # After an option that takes a value: a file name or the value itself.\n"
         "  case \" $valued \" in *\" $prev \"*) COMPREPLY=($(compgen -f -- \"$cur\")); return 0 ;; esac\n"
         "  if [[ \"$cur\" == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$opts\" -- \"$cur\"))\n"
         "  else\n"
         "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "  fi\n"
         "  return 0\n"
         "}\n"
         "complete -o filenames -F _velquor velquor\n";
}

// A text inside zsh single quotes, with the characters _describe reads as
// separators escaped.
std::string zshQuoted(const std::string& text, bool escapeColon) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else if (c == ':' && escapeColon)
      quoted += "\\:";
    else if (c == '\n')
      quoted += ' ';
    else
      quoted += c;
  }
  return quoted + "'";
}

void writeZsh(std::ostream& out, CLI::App& root) {
  const std::vector<CommandNames> commands = visibleCommands(root);
  out << "#compdef velquor\n"
         "# zsh completion for velquor; written by `velquor completion zsh`\n"
         "_velquor() {\n"
         "  local -a commands opts\n"
         "  if (( CURRENT == 2 )); then\n"
         "    commands=(\n";
  auto entry = [](const std::string& name, const std::string& description) {
    std::string text = name;
    std::string escaped;
    for (char c : text) escaped += c == ':' ? std::string("\\:") : std::string(1, c);
    return zshQuoted(escaped + ":" + description, false);
  };
  for (const CommandNames& command : commands)
    out << "      " << entry(command.name, command.description) << '\n';
  out << "    )\n"
         "    _describe 'command' commands\n"
         "    return\n"
         "  fi\n"
         "  case $words[2] in\n";
  for (const CommandNames& command : commands) {
    out << "    " << command.name << ")\n      opts=(\n";
    for (const OptionName& option : command.options)
      out << "        " << entry(option.name, option.description) << '\n';
    out << "      ) ;;\n";
  }
  out << "  esac\n"
         "  if [[ $PREFIX == -* ]]; then\n"
         "    _describe 'option' opts\n"
         "  else\n"
         "    _files\n"
         "  fi\n"
         "}\n"
         "_velquor \"$@\"\n";
}

}  // namespace

void installCompletionCommand(CLI::App& app, CommandContext& context) {
  auto shell = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("completion", "Write the shell completion script for bash or zsh");
  command->group("");
  command->add_option("shell", *shell, "bash or zsh")->required();
  command->callback([command, shell, &context] {
    CLI::App& root = *command->get_parent();
    if (*shell == "bash") {
      writeBash(context.out, root);
    } else if (*shell == "zsh") {
      writeZsh(context.out, root);
    } else {
      context.err << "velquor completion: unknown shell " << *shell << " (bash or zsh)\n";
      context.exitStatus = kExitUsage;
      return;
    }
    context.exitStatus = kExitOk;
  });
}

}  // namespace velquor
