set_property PACKAGE_PIN E3 [get_ports clk]
set_property PACKAGE_PIN H17 [get_ports {led[0]}]
set_property PACKAGE_PIN J13 [get_ports btn]
